// The basic vocabulary of the application framework: opaque handles, the boolean type, virtual-key
// codes and the button-and-modifier flags of mouse messages. Toolkit-free; this is the only platform
// header the engine model includes.
#pragma once

#include <cstdint>

using BOOL = int;
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
using UINT = unsigned int;

// A rendering context. Opaque: only platform/ knows what it points to.
struct HGLRC__;
using HGLRC = HGLRC__*;

// Virtual-key codes of the keys the view reads: arrows, main-block digits and letters.
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_NUMPAD0 = 0x60;  // keypad digits 0x60..0x69 are not the digit keys 0x30..0x39

// Button-and-modifier flags carried by a mouse-move message.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;
