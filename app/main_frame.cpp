// The main frame's window style, size and caption, and its creation.
#include "app/main_frame.h"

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
    // Not yet here: the toolbar of resource 128, created and loaded at this point (-1 if either
    // fails), comes with the framework's toolbar.
    return 0;
}
