// The application object: its title, start-up (InitInstance with the document template and the
// shell command), the message loop, and the framework's own commands (new, open, exit).
// Toolkit-free; the backend runs the loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/cmd_target.h"

class CWnd;
class CDocTemplate;
class Backend;

// The standard command line: no argument is a new document, one file name an open.
class CCommandLineInfo {
public:
    enum ShellCommand { FileNew, FileOpen, FileNothing };
    ShellCommand m_nShellCommand = FileNew;
    std::string m_strFileName;
};

class CWinApp : public CCmdTarget {
public:
    // A null name takes the title from the string resource of the application title.
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;

    virtual BOOL InitInstance() { return TRUE; }
    virtual int ExitInstance() { return 0; }
    // The loop has nothing left to do: the main window's control bars are brought up to date.
    // Returns FALSE: no more idle work until the next message.
    virtual BOOL OnIdle(long lCount);

    BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo) override;

    void AddDocTemplate(CDocTemplate* pTemplate);  // takes ownership
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    void Enable3dControls() {}  // dialogs have their three-dimensional look on every backend

    // The framework's command handlers; a derived map names the ones it offers.
    void OnFileNew();
    void OnFileOpen();
    void OnAppExit();

    std::string m_pszAppName;
    CWnd* m_pMainWnd = nullptr;
    std::vector<std::string> m_arguments;  // the command line without the program name

private:
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
};

CWinApp* AfxGetApp();
// Support for hosting controls in dialogs: nothing to set up on these backends.
inline void AfxEnableControlContainer() {}

// The framework's start-up before InitInstance: installs the backend, keeps the command line and
// takes the title (the string resource when the application was given no name).
void AfxWinInit(Backend& backend, int argc, char** argv);
// The framework's entry: AfxWinInit, then InitInstance and the loop.
// Returns the process exit code (FALSE from InitInstance ends at once with 0).
int AfxWinMain(Backend& backend, int argc, char** argv);
