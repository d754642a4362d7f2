// The toolbar as data: its entries in order (a command id per button, ID_SEPARATOR between groups),
// the button size and the bitmap that holds one image per button, side by side in button order.
// Toolkit-free. A button's tooltip is the second part of its command's string (strings.h).
#pragma once

#include <span>

#include "platform/win_types.h"

namespace res {

struct ToolbarResource {
    UINT id;
    int version;       // format version of the toolbar resource
    int buttonWidth;   // pixels, also the width of one image in the bitmap
    int buttonHeight;
    UINT bitmapId;
    std::span<const UINT> entries;  // commands; ID_SEPARATOR for a separator
};

// The toolbar with this resource id, or nullptr.
const ToolbarResource* FindToolbar(UINT id);

// The number of buttons (entries that are not separators).
int ButtonCount(const ToolbarResource& toolbar);

// The index of the image of the button at entry index `entry` in the bitmap, or -1 when that
// entry is a separator or out of range.
int ImageIndexOf(const ToolbarResource& toolbar, int entry);

}  // namespace res
