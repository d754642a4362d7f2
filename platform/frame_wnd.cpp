// The framework frame: creation with its menu, icon and view, the command route, the update of
// menu items and control bars, and the end of the main window.
#include "platform/frame_wnd.h"

#include <algorithm>
#include <utility>

#include "platform/create_context.h"
#include "platform/document.h"
#include "platform/resources.h"
#include "platform/toolbar.h"
#include "platform/view.h"
#include "platform/win_app.h"

// Builds a frame window and keeps its parts connected until it dies. LoadFrame gathers the
// resources and passes the creation context through the create structure to OnCreate, whose client
// step makes the view. Commands and update queries then share one route through OnCmdMsg, which
// popup menus use as well. Destruction hands out the view, and PostNcDestroy frees the frame
// itself.
const CRuntimeClass CFrameWnd::classCFrameWnd = {"CFrameWnd", 0xFFFF, nullptr, &CObject::classCObject};

namespace {
// The framework's size for a frame whose class does not choose one.
constexpr int kDefaultWidth = 640;
constexpr int kDefaultHeight = 480;

// The update-UI object of one menu item.
class CMenuItemCmdUI : public CCmdUI {
public:
    CMenuItemCmdUI(WindowPeer& peer, int popup, int item) : m_peer(peer), m_popup(popup), m_item(item) {}
    void Enable(BOOL bOn) override { m_peer.EnableMenuItem(m_popup, m_item, bOn != FALSE); }
    // Any nonzero value counts as checked, so a handler passing 2 gets the same mark as with 1.
    void SetCheck(int nCheck) override { m_peer.CheckMenuItem(m_popup, m_item, nCheck != 0); }

private:
    WindowPeer& m_peer;
    int m_popup;
    int m_item;
};
}  // namespace

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Bits are added rather than assigned, so styles already chosen by a derived class survive.
    // Sizes are filled in separately: a width of 800 with height 0 becomes 800 by 480.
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
    m_menu = AfxLoadMenu(nIDResource);
    const std::vector<RgbaBitmap> icon = AfxLoadIcon(nIDResource);
    return CreateWithPeer(cs, [this, &icon](const CREATESTRUCT& c) {
        // Kept because cs is local to LoadFrame, while OnUpdateFrameTitle tests the style later.
        m_style = c.style;
        auto peer = AfxGetBackend().CreateFramePeer(*this, c);
        if (peer) {
            peer->SetCaption(c.lpszName);
            if (m_menu)
                peer->SetMenu(*m_menu);
            if (!icon.empty())
                peer->SetIcon(icon);
            peer->SetAccelerators(m_accelerators);
        }
        return peer;
    });
}

void CFrameWnd::OnUpdateFrameTitle(const CDocument& document)
{
    if ((m_style & FWS_ADDTOTITLE) == 0)
        return;
    const CWinApp* app = AfxGetApp();
    const std::string appTitle = app ? app->m_pszAppName : std::string();
    // With application title "Viewer", a document "a.txt" gives "a.txt - Viewer" and an untitled
    // one just "Viewer".
    SetWindowText(document.GetTitle().empty() ? appTitle : document.GetTitle() + " - " + appTitle);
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
    // The pointer travels untyped, so whatever is put in lpCreateParams must be a CCreateContext
    // or null.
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
    // Set before Create so that a command routed during the view's creation already reaches it;
    // the failure path must clear it again, or it would dangle.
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

void CFrameWnd::AddControlBar(CToolBar* bar)
{
    if (bar && std::find(m_controlBars.begin(), m_controlBars.end(), bar) == m_controlBars.end())
        m_controlBars.push_back(bar);
}

// The list holds plain pointers, so a bar has to leave before it is freed, or the idle update
// would call into a dead object.
void CFrameWnd::RemoveControlBar(CToolBar* bar) { std::erase(m_controlBars, bar); }

void CFrameWnd::OnInitMenuPopup(UINT nIndex)
{
    WindowPeer* peer = GetPeer();
    if (peer == nullptr || !m_menu || nIndex >= m_menu->popups.size())
        return;
    const std::vector<MenuItemTemplate>& items = m_menu->popups[nIndex].items;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].IsSeparator())
            continue;
        // The index i counts separators, as the peer expects: in Open, separator, Exit, the last
        // is item 2.
        CMenuItemCmdUI ui(*peer, static_cast<int>(nIndex), static_cast<int>(i));
        ui.m_nID = items[i].command;
        UpdateCommandUI(*this, ui);
    }
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    for (CToolBar* bar : m_controlBars)
        bar->OnUpdateCmdUI(this, TRUE);
}

// Emptying the member as it is handed over stops OnCmdMsg from routing to a dying view, and a
// second call yields null.
CWnd* CFrameWnd::GetChildToDestroy() { return std::exchange(m_pViewActive, nullptr); }

void CFrameWnd::PostNcDestroy()
{
    CWinApp* app = AfxGetApp();
    if (app && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
        AfxGetBackend().PostQuitMessage(0);
    }
    // Must stay last, since no member may be touched afterwards; it also requires frames to be
    // allocated with new.
    delete this;
}
