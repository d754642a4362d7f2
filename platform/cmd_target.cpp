// Command dispatch within one target and the framework's update rule for items without an update
// handler. The order of targets along a route belongs to the classes (view, frame).
#include "platform/cmd_target.h"

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

BOOL CCmdTarget::DispatchOwnCommand(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo)
{
    for (const AFX_COMMAND_ENTRY& e : GetMessageMap()) {
        if (e.nID != nID)
            continue;
        if (nCode == CN_COMMAND && e.pfnCommand) {
            if (pInfo)
                pInfo->pTarget = this;
            else
                e.pfnCommand(*this);
            return TRUE;
        }
        if (nCode == CN_UPDATE_COMMAND_UI && e.pfnUpdate && pCmdUI) {
            e.pfnUpdate(*this, *pCmdUI);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, CCmdUI* pCmdUI, AFX_CMDHANDLERINFO* pInfo)
{
    return DispatchOwnCommand(nID, nCode, pCmdUI, pInfo);
}

void UpdateCommandUI(CCmdTarget& route, CCmdUI& ui)
{
    if (route.OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui, nullptr))
        return;
    AFX_CMDHANDLERINFO info;
    ui.Enable(route.OnCmdMsg(ui.m_nID, CN_COMMAND, &ui, &info));
}
