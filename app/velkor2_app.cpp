// Application start-up and the application's command map.
#include "app/velkor2_app.h"

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/res/resource_ids.h"
#include "app/velkor2_doc.h"
#include "app/velkor2_view.h"
#include "platform/doc_template.h"
#include "platform/wnd.h"

namespace {
CVelkor2App& App(CCmdTarget& t) { return static_cast<CVelkor2App&>(t); }

// ID_APP_EXIT is the framework application's own and needs no entry.
constexpr AFX_COMMAND_ENTRY kMessageMap[] = {
    {ID_APP_ABOUT, [](CCmdTarget& t) { App(t).OnAppAbout(); }, nullptr},
    {ID_FILE_NEW, [](CCmdTarget& t) { App(t).OnFileNew(); }, nullptr},
    {ID_FILE_OPEN, [](CCmdTarget& t) { App(t).OnFileOpen(); }, nullptr},
};
}  // namespace

CVelkor2App::CVelkor2App() = default;

std::span<const AFX_COMMAND_ENTRY> CVelkor2App::GetMessageMap() const { return kMessageMap; }

BOOL CVelkor2App::InitInstance()
{
    // Controls hosted in dialogs and the three-dimensional dialog look: both are Windows matters
    // that the backends here have built in, so these two calls set up nothing.
    AfxEnableControlContainer();
    Enable3dControls();
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CVelkor2Doc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CVelkor2View)));
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    if (!ProcessShellCommand(cmdInfo))
        return FALSE;
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();  // the first paint at once
    return TRUE;
}

void CVelkor2App::OnAppAbout()
{
    CAboutDlg aboutDlg;  // on the template IDD_ABOUTBOX, no parent given
    aboutDlg.DoModal();
}
