// The menu bar as data: popups in order, each with its items (caption with '&' before the mnemonic
// letter, and command id) and separators. Toolkit-free; the Qt backend builds its menus from it.
// Check marks and greyed items are not part of the resource: update handlers set them at run time.
#pragma once

#include <span>

#include "platform/win_types.h"

namespace res {

struct MenuItem {
    const char* caption;  // UTF-8; nullptr for a separator
    UINT command;         // 0 for a separator

    bool IsSeparator() const { return caption == nullptr; }
};

struct MenuPopup {
    const char* caption;
    std::span<const MenuItem> items;
};

struct MenuResource {
    UINT id;
    std::span<const MenuPopup> popups;
};

// The menu with this resource id, or nullptr.
const MenuResource* FindMenu(UINT id);

// The mnemonic letter of a caption: the character after the first single '&' ("&&" is a literal
// ampersand), or 0 when there is none.
char MnemonicOf(const char* caption);

}  // namespace res
