// Dialog templates as data: style, position and size in dialog units, caption, font, and the
// controls in tab order. Toolkit-free; the platform converts dialog units with the dialog font's
// metrics and builds the window. Style bits carry the framework's names and values.
#pragma once

#include <cstdint>
#include <span>

#include "platform/win_types.h"

namespace res {

// Window styles.
constexpr std::uint32_t WS_POPUP = 0x80000000;
constexpr std::uint32_t WS_CHILD = 0x40000000;
constexpr std::uint32_t WS_VISIBLE = 0x10000000;
constexpr std::uint32_t WS_CAPTION = 0x00C00000;
constexpr std::uint32_t WS_SYSMENU = 0x00080000;
constexpr std::uint32_t WS_GROUP = 0x00020000;
constexpr std::uint32_t WS_TABSTOP = 0x00010000;
// Dialog styles.
constexpr std::uint32_t DS_SETFONT = 0x0040;
constexpr std::uint32_t DS_MODALFRAME = 0x0080;
// Static control styles.
constexpr std::uint32_t SS_LEFT = 0x0000;
constexpr std::uint32_t SS_ICON = 0x0003;
constexpr std::uint32_t SS_NOPREFIX = 0x0080;  // '&' is shown, not taken as a mnemonic
// Button styles.
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;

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
