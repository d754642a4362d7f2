// The framework frame: creation with its view, the command route and the end of the main window.
#include "platform/frame_wnd.h"

#include <utility>

#include "platform/create_context.h"
#include "platform/resources.h"
#include "platform/view.h"
#include "platform/win_app.h"

const CRuntimeClass CFrameWnd::classCFrameWnd = {"CFrameWnd", 0xFFFF, nullptr, &CObject::classCObject};

namespace {
// The framework's size for a frame whose class does not choose one.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;
}  // namespace

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    if (cs.cx == 0)
        cs.cx = kDefaultWidth;
    if (cs.cy == 0)
        cs.cy = kDefaultHeight;
    return TRUE;
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, CCreateContext* pContext)
{
    CREATESTRUCT cs;
    cs.lpCreateParams = pContext;
    m_accelerators = AfxLoadAccelerators(nIDResource);
    return CreateWithPeer(cs, [this](const CREATESTRUCT& c) {
        auto peer = AfxGetBackend().CreateFramePeer(*this, c);
        if (peer) {
            peer->SetCaption(c.lpszName);
            peer->SetAccelerators(m_accelerators);
        }
        return peer;
    });
}

RECT CFrameWnd::GetClientAreaForView() const
{
    RECT r;
    GetClientRect(&r);
    return r;
}

int CFrameWnd::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* context = static_cast<CCreateContext*>(lpCreateStruct ? lpCreateStruct->lpCreateParams : nullptr);
    return OnCreateClient(lpCreateStruct, context) ? 0 : -1;
}

BOOL CFrameWnd::OnCreateClient(CREATESTRUCT*, CCreateContext* pContext)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;  // a frame without a view
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(object);
    if (view == nullptr) {
        delete object;
        return FALSE;
    }
    m_pViewActive = view;
    if (!view->Create(*this, pContext)) {
        // A view whose creation failed has deleted itself on its way out.
        m_pViewActive = nullptr;
        return FALSE;
    }
    return TRUE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo)
{
    if (m_pViewActive && m_pViewActive->OnCmdMsg(nID, nCode, pCmdUI, pInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI, pInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app ? app->OnCmdMsg(nID, nCode, pCmdUI, pInfo) : FALSE;
}

CWnd* CFrameWnd::GetChildToDestroy()
{
    return std::exchange(m_pViewActive, nullptr);
}

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        AfxGetBackend().PostQuitMessage(0);
    }
    delete this;
}
