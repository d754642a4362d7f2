// The shapes in which the framework reads resources: accelerator keys, bitmaps, menu bars,
// toolbars and dialog templates. Plain data, toolkit-free; how the program stores its resources is its own business
// (it converts them into these when the framework asks).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

// The command of a separator, in a menu and in a toolbar: it is no command, and no button.
constexpr UINT ID_SEPARATOR = 0;

// A key that the frame turns into a command before any window sees it.
struct AcceleratorKey {
    UINT vk;     // virtual-key code
    bool shift;  // modifiers that must be held, exactly
    bool control;
    bool alt;
    UINT command;  // sent to the frame as WM_COMMAND
};

// 8 bits each of red, green, blue and alpha per pixel, row by row from the top; a transparent
// pixel is (0, 0, 0, 0).
struct RgbaBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A menu bar: popups in order, each with its items. An item with command ID_SEPARATOR is a
// separator.
// Captions are UTF-8 with '&' before the mnemonic letter ("&&" is an ampersand).
struct MenuItemTemplate {
    std::string caption;
    UINT command = ID_SEPARATOR;
    bool IsSeparator() const { return command == ID_SEPARATOR; }
};
struct MenuPopupTemplate {
    std::string caption;
    std::vector<MenuItemTemplate> items;
};
struct MenuTemplate {
    std::vector<MenuPopupTemplate> popups;
};

// A toolbar: entries in order (command ids, ID_SEPARATOR for a separator) and the bitmap that holds one image
// of buttonWidth x buttonHeight per button, side by side in button order.
struct ToolBarTemplate {
    int buttonWidth = 0;
    int buttonHeight = 0;
    std::vector<UINT> entries;
    RgbaBitmap bitmap;
};

// A dialog template: positions and sizes in dialog units, controls in tab order. Style bits carry
// the window system's names and values (window_styles.h), complete with WS_CHILD and WS_VISIBLE.
enum class DialogItemKind { staticControl, button };
struct DialogItemTemplate {
    DialogItemKind kind = DialogItemKind::staticControl;
    int x = 0, y = 0, cx = 0, cy = 0;
    int id = -1;  // IDC_STATIC (-1) for controls nobody refers to
    std::uint32_t style = 0;
    std::string text;  // UTF-8, '\n' breaks the line
    UINT iconId = 0;   // the icon of an icon control, else 0
};
struct DialogTemplate {
    std::uint32_t style = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    std::string caption;
    std::string fontFace;
    int fontPointSize = 0;
    std::vector<DialogItemTemplate> items;
};
