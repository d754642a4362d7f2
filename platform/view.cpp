// The framework view: creation inside a frame, paint into OnDraw, command route view -> document.
#include "platform/view.h"

#include "platform/backend.h"
#include "platform/create_context.h"
#include "platform/document.h"
#include "platform/frame_wnd.h"

// Creates a view that fills its frame's client area. The creation context travels in the
// CREATESTRUCT to OnCreate, which takes the document from it, and OnCmdMsg falls back on that
// document. Paints reach OnDraw through a device context that lasts as long as OnPaint.
const CRuntimeClass CView::classCView = {"CView", 0xFFFF, nullptr, &CObject::classCObject};

BOOL CView::Create(CFrameWnd& parent, CCreateContext* pContext)
{
    CREATESTRUCT cs;
    cs.lpCreateParams = pContext;
    const RECT client = parent.GetClientAreaForView();
    cs.cx = client.right - client.left;
    cs.cy = client.bottom - client.top;
    // A FALSE result means PostNcDestroy has already deleted this view, so it must be
    // heap-allocated and not touched afterwards.
    return CreateWithPeer(cs, [this, &parent](const CREATESTRUCT& c) {
        return AfxGetBackend().CreateViewPeer(*this, parent, c);
    });
}

int CView::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (auto* context = static_cast<CCreateContext*>(lpCreateStruct ? lpCreateStruct->lpCreateParams : nullptr))
        m_pDocument = context->m_pCurrentDoc;
    return 0;
}

void CView::OnDestroy() { CWnd::OnDestroy(); }

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pCmdUI, pInfo))
        return TRUE;
    return m_pDocument ? m_pDocument->OnCmdMsg(nID, nCode, pCmdUI, pInfo) : FALSE;
}
