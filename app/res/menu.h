// Menu 128, the main frame's menu bar, in the framework's menu shape (platform/resource_types.h):
// popups in order, each with its items, a command of 0 for a separator. Toolkit-free. Check marks
// and greyed items are not part of the resource: update handlers set them at run time.
#pragma once

#include "platform/resource_types.h"
#include "platform/win_types.h"

namespace res {

// The menu with this resource id, or nullptr.
const MenuTemplate* FindMenu(UINT id);

}  // namespace res
