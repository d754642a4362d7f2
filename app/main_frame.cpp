// The main frame's window style, size and caption, and its creation with the toolbar.
#include "app/main_frame.h"

#include "app/res/resource_ids.h"

const CRuntimeClass CMainFrame::classCMainFrame = {"CMainFrame", 0xFFFF, &CreateObjectOf<CMainFrame>,
                                                   &CFrameWnd::classCFrameWnd};

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // Exactly the overlapped style: without the add-the-document-title flag the caption stays.
    cs.style = WS_OVERLAPPEDWINDOW;
    cs.cx = 700;
    cs.cy = 600;
    cs.lpszName = "Velkor";
    return TRUE;
}

int CMainFrame::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    constexpr std::uint32_t kBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                        CBRS_SIZE_DYNAMIC;
    if (!m_toolBar.CreateEx(this, TBSTYLE_FLAT, kBarStyle, RECT{0, 0, 0, 0}, AFX_IDW_TOOLBAR) ||
        !m_toolBar.LoadToolBar(IDR_MAINFRAME))
        return -1;  // the frame, and with it the start-up, fails
    return 0;
}
