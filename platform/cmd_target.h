// Command routing and update-UI: a command target offers a command id to its own handlers and
// passes it on along the route its class defines (view, then document; frame, then application).
// Toolkit-free.
#pragma once

#include <span>

#include "platform/cmd_ui.h"
#include "platform/runtime_class.h"

constexpr int CN_COMMAND = 0;             // run the command handler
constexpr int CN_UPDATE_COMMAND_UI = -1;  // run the update handler with a CCmdUI

// Passed with CN_COMMAND to ask whether a handler exists without running it.
struct AFX_CMDHANDLERINFO {
    class CCmdTarget* pTarget = nullptr;
};

class CCmdTarget;

// One entry of a class's command map: handlers named through plain functions so that a table
// can be a constant array.
struct AFX_COMMAND_ENTRY {
    UINT nID;
    void (*pfnCommand)(CCmdTarget& target);             // null: no command handler
    void (*pfnUpdate)(CCmdTarget& target, CCmdUI& ui);  // null: no update handler
};

class CCmdTarget : public CObject {
public:
    // Offers command nID to this target and along its route. Returns TRUE when a handler took it
    // (or, with pInfo, when one exists). For CN_UPDATE_COMMAND_UI, TRUE means an update handler ran.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo);

protected:
    // The message-map query: this class's own command entries (not its base's).
    virtual std::span<const AFX_COMMAND_ENTRY> GetMessageMap() const { return {}; }
    // Searches GetMessageMap only; the route is OnCmdMsg's business.
    BOOL DispatchOwnCommand(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo);
};

// Brings an item up to date the way the framework does: its update handler if the route has one;
// otherwise enabled exactly when some target on the route handles the command.
void UpdateCommandUI(CCmdTarget& route, CCmdUI& ui);
