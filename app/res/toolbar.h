// Toolbar 128 in the framework's toolbar shape (platform/resource_types.h): its entries in order (a
// command per button, ID_SEPARATOR between groups), the button size and the bitmap that holds one
// image per button, side by side in button order. Toolkit-free. A button's tooltip is the second
// part of its command's string (strings.h).
#pragma once

#include <optional>

#include "platform/resource_types.h"
#include "platform/win_types.h"

namespace res {

// The toolbar with this resource id, its bitmap decoded; nothing when there is no such toolbar or
// its bitmap does not decode.
std::optional<ToolBarTemplate> FindToolBar(UINT id);

}  // namespace res
