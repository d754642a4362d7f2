// The application: registers the single-document template (document, main frame, engine view,
// resource 128) and processes the standard shell command, then shows the main window. Its own
// command is the About box; new, open and exit are the framework's.
#pragma once

#include "platform/win_app.h"

class CVelkor2App : public CWinApp {
public:
    CVelkor2App();  // no name: the title comes from the string resource
    BOOL InitInstance() override;
    void OnAppAbout();

protected:
    std::span<const AFX_COMMAND_ENTRY> GetMessageMap() const override;
};
