// The update-UI object handed to update handlers: a menu item or toolbar button whose check mark
// and enabled state a handler may set. Toolkit-free interface; the backends implement it.
#pragma once

#include "platform/win_types.h"

class CCmdUI {
public:
    UINT m_nID = 0;  // the command identifier of the item being updated

    virtual ~CCmdUI() = default;
    virtual void Enable(BOOL bOn = TRUE) = 0;
    virtual void SetCheck(int nCheck = 1) = 0;
};
