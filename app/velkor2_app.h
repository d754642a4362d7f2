// The application: registers the single-document template (document, main frame, engine view,
// resource 128) and processes the standard shell command, then shows the main window.
#pragma once

#include "platform/win_app.h"

class CVelkor2App : public CWinApp {
public:
    CVelkor2App();  // no name: the title comes from the string resource
    BOOL InitInstance() override;

protected:
    std::span<const AFX_COMMAND_ENTRY> GetMessageMap() const override;
};
