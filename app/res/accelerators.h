// The keyboard accelerators of the main frame as data: virtual key, modifier flags, command.
// Toolkit-free. An accelerator matches only when its modifiers are exactly the ones held, as the
// framework's accelerator translation does; every other key goes to the view.
#pragma once

#include <cstdint>
#include <span>

#include "platform/win_types.h"

namespace res {

// Accelerator flags, as in an accelerator table entry.
constexpr std::uint8_t FVIRTKEY = 0x01;   // `key` is a virtual-key code, not a character
constexpr std::uint8_t FNOINVERT = 0x02;  // no menu-item highlighting
constexpr std::uint8_t FSHIFT = 0x04;
constexpr std::uint8_t FCONTROL = 0x08;
constexpr std::uint8_t FALT = 0x10;

struct Accelerator {
    std::uint8_t flags;
    UINT key;  // virtual-key code
    UINT command;
};

struct AcceleratorTable {
    UINT id;
    std::span<const Accelerator> entries;
};

// The accelerator table with this resource id, or nullptr.
const AcceleratorTable* FindAccelerators(UINT id);

// The command of the accelerator for `key` pressed with exactly the modifiers in `modifiers`
// (FSHIFT, FCONTROL, FALT), or 0 when the key is not an accelerator.
UINT TranslateAccelerator(const AcceleratorTable& table, UINT key, std::uint8_t modifiers);

}  // namespace res
