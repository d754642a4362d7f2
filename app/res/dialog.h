// Dialog templates in the framework's shape (platform/resource_types.h): style, position and size
// in dialog units, caption, font, and the controls in tab order. Toolkit-free; the platform
// converts dialog units with the dialog font's metrics and builds the window.
#pragma once

#include "platform/resource_types.h"
#include "platform/win_types.h"

namespace res {

// The dialog template with this resource id, or nullptr.
const DialogTemplate* FindDialog(UINT id);

}  // namespace res
