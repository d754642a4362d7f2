// Dialog templates as data: style, position and size in dialog units, caption, font, and the
// controls in tab order. Toolkit-free; the platform converts dialog units with the dialog font's
// metrics and builds the window. Style bits carry the framework's names and values.
#pragma once

#include <cstdint>
#include <span>

#include "platform/win_types.h"
#include "platform/window_styles.h"

namespace res {

enum class ControlClass { staticControl, button };

struct DialogControl {
    ControlClass kind;
    int x, y, cx, cy;     // dialog units
    int id;               // IDC_STATIC (-1) for controls nobody refers to
    std::uint32_t style;  // complete, including WS_CHILD and WS_VISIBLE
    const char* text;     // UTF-8; nullptr for an icon
    UINT iconId;          // the icon of an SS_ICON control, else 0
};

struct DialogTemplate {
    UINT id;
    std::uint32_t style;
    int x, y, cx, cy;  // dialog units
    const char* caption;
    const char* fontFace;
    int fontPointSize;
    std::span<const DialogControl> controls;  // in tab order
};

// The dialog template with this resource id, or nullptr.
const DialogTemplate* FindDialog(UINT id);

}  // namespace res
