// The start-up of the program's application, with the view class given.
#include "tests/support/view_app.h"

#include "app/main_frame.h"
#include "app/res/resource_ids.h"
#include "app/velkor2_doc.h"
#include "platform/doc_template.h"
#include "platform/wnd.h"

BOOL ViewApp::InitInstance()
{
    AddDocTemplate(
        new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CVelkor2Doc), RUNTIME_CLASS(CMainFrame), m_viewClass));
    OnFileNew();
    if (m_pMainWnd == nullptr)
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}
