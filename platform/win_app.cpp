// The application object's start-up, shell commands, command handling and the entry sequence.
#include "platform/win_app.h"

#include "platform/backend.h"
#include "platform/doc_template.h"
#include "platform/resources.h"
#include "platform/wnd.h"

namespace {
// Carries the program from start-up to its exit code through one registered application object.
// The constructor registers it here, so it must exist before AfxWinInit and AfxWinMain look it up
// through AfxGetApp. New and open requests go to the first document template, and exit goes to the
// main window as WM_CLOSE.
CWinApp* g_app = nullptr;

// The framework's standard identifiers it handles itself.
constexpr UINT kIdFileNew = 57600;    // ID_FILE_NEW
constexpr UINT kIdAppExit = 57665;    // ID_APP_EXIT
constexpr UINT kIdsAppTitle = 57344;  // AFX_IDS_APP_TITLE
}  // namespace

CWinApp::CWinApp(const char* lpszAppName)
{
    if (lpszAppName)
        m_pszAppName = lpszAppName;
    g_app = this;
}

CWinApp::~CWinApp()
{
    // An object constructed later may have replaced this one, and its registration must survive.
    if (g_app == this)
        g_app = nullptr;
}

CWinApp* AfxGetApp() { return g_app; }

BOOL CWinApp::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo)
{
    if (CCmdTarget::OnCmdMsg(nID, nCode, pCmdUI, pInfo))
        return TRUE;
    // Exit belongs to the framework's application class itself.
    if (nID == kIdAppExit && nCode == CN_COMMAND) {
        // With pInfo the caller only asks who would handle the command, so the target is recorded
        // and nothing closes.
        if (pInfo)
            pInfo->pTarget = this;
        else
            OnAppExit();
        return TRUE;
    }
    return FALSE;
}

BOOL CWinApp::OnIdle(long)
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_IDLEUPDATECMDUI);
    return FALSE;
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templates.emplace_back(pTemplate); }

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    // The first argument that is not a switch wins: "-x a.dat b.dat" opens a.dat. With none,
    // rCmdInfo keeps what it held, by default FileNew.
    for (const std::string& arg : m_arguments) {
        if (arg.empty() || arg[0] == '-' || arg[0] == '/')
            continue;  // switches: none of them is acted on
        rCmdInfo.m_nShellCommand = CCommandLineInfo::FileOpen;
        rCmdInfo.m_strFileName = arg;
        break;
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // Through the application's own map when it names ID_FILE_NEW, else the framework's.
        if (!OnCmdMsg(kIdFileNew, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        break;
    case CCommandLineInfo::FileOpen:
        if (m_templates.empty() || !m_templates.front()->OpenDocumentFile(rCmdInfo.m_strFileName.c_str()))
            return FALSE;
        break;
    case CCommandLineInfo::FileNothing: return TRUE;
    }
    // OnFileNew reports nothing back, so success is judged by whether a main window now exists.
    return m_pMainWnd != nullptr;
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    std::string path;
    if (!m_templates.empty() && AfxGetBackend().PromptOpenFileName(m_pMainWnd, &path))
        m_templates.front()->OpenDocumentFile(path.c_str());
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void AfxWinInit(Backend& backend, int argc, char** argv)
{
    AfxSetBackend(&backend);
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return;
    for (int i = 1; i < argc; ++i)
        app->m_arguments.emplace_back(argv[i]);
    if (app->m_pszAppName.empty()) {
        const char* title = AfxLoadString(kIdsAppTitle);
        app->m_pszAppName = title ? title : (argc > 0 && argv[0] ? argv[0] : "");
    }
}

int AfxWinMain(Backend& backend, int argc, char** argv)
{
    AfxWinInit(backend, argc, argv);
    CWinApp* app = AfxGetApp();
    if (app == nullptr)
        return 1;
    if (!app->InitInstance()) {
        // The loop is skipped on failure, so a window that InitInstance already made is destroyed
        // here.
        if (app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        return app->ExitInstance();
    }
    const int code = backend.Run();
    const int exitCode = app->ExitInstance();
    // A non-zero ExitInstance result wins: with 0 from it and 3 from the loop the process returns
    // 3, with 2 and 3 it returns 2.
    return exitCode != 0 ? exitCode : code;
}
