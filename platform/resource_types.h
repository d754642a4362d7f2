// The shapes in which the framework reads resources: bitmaps, menu bars, toolbars and dialog
// templates. Plain data, toolkit-free; how the program stores its resources is its own business
// (it converts them into these when the framework asks).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"

// 8 bits each of red, green, blue and alpha per pixel, row by row from the top.
struct RgbaBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A menu bar: popups in order, each with its items. An item with command 0 is a separator.
// Captions are UTF-8 with '&' before the mnemonic letter ("&&" is an ampersand).
struct MenuItemTemplate {
    std::string caption;
    UINT command = 0;
    bool IsSeparator() const { return command == 0; }
};
struct MenuPopupTemplate {
    std::string caption;
    std::vector<MenuItemTemplate> items;
};
struct MenuTemplate {
    std::vector<MenuPopupTemplate> popups;
};

// A toolbar: entries in order (command ids, 0 for a separator) and the bitmap that holds one image
// of buttonWidth x buttonHeight per button, side by side in button order.
struct ToolBarTemplate {
    int buttonWidth = 0;
    int buttonHeight = 0;
    std::vector<UINT> entries;
    RgbaBitmap bitmap;
};

// A dialog template: positions and sizes in dialog units, controls in tab order. Style bits carry
// the window system's names and values (see dialog.h).
enum class DialogItemKind { staticControl, button };
struct DialogItemTemplate {
    DialogItemKind kind = DialogItemKind::staticControl;
    int x = 0, y = 0, cx = 0, cy = 0;
    int id = -1;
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
