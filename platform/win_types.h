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
struct HGLRC__;  // NOLINT(bugprone-reserved-identifier): the handle types keep their traditional names
using HGLRC = HGLRC__*;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using COLORREF = std::uint32_t;  // 0x00BBGGRR

constexpr COLORREF RGB(int r, int g, int b)
{
    return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

struct POINT {
    int x = 0;
    int y = 0;
};
struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The output handle of a device context. Opaque outside platform/.
struct HDC__;  // NOLINT(bugprone-reserved-identifier): as HGLRC__
using HDC = HDC__*;

// Window messages the framework dispatches.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_SYSKEYDOWN = 0x0104;  // a key pressed with Alt held: the window system's, not the view's
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_INITMENUPOPUP = 0x0117;  // lParam: the index of the popup about to open
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_MOUSEWHEEL = 0x020A;       // wParam: the button flags low, the signed delta high
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;  // the framework's idle update of toolbars

// Window styles.
constexpr std::uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr std::uint32_t WS_CLIPSIBLINGS = 0x04000000;
constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;

// ShowWindow commands, size kinds, message-box styles, raster operations.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOW = 5;
constexpr UINT SIZE_RESTORED = 0;
constexpr UINT MB_OK = 0x00000000;
constexpr int R2_BLACK = 1;
constexpr int R2_NOP = 11;
constexpr int R2_COPYPEN = 13;
constexpr int R2_WHITE = 16;

// Virtual-key codes of the keys the view reads: arrows, main-block digits and letters.
constexpr UINT VK_BACK = 0x08;
constexpr UINT VK_TAB = 0x09;
constexpr UINT VK_RETURN = 0x0D;
constexpr UINT VK_SHIFT = 0x10;
constexpr UINT VK_CONTROL = 0x11;
constexpr UINT VK_MENU = 0x12;
constexpr UINT VK_ESCAPE = 0x1B;
constexpr UINT VK_SPACE = 0x20;
constexpr UINT VK_LEFT = 0x25;
constexpr UINT VK_UP = 0x26;
constexpr UINT VK_RIGHT = 0x27;
constexpr UINT VK_DOWN = 0x28;
constexpr UINT VK_NUMPAD0 = 0x60;  // keypad digits 0x60..0x69 are not the digit keys 0x30..0x39
constexpr UINT VK_F1 = 0x70;       // F1..F24 follow in order

// Button-and-modifier flags carried by a mouse-move message.
constexpr UINT MK_LBUTTON = 0x0001;
constexpr UINT MK_RBUTTON = 0x0002;
constexpr UINT MK_SHIFT = 0x0004;
constexpr UINT MK_CONTROL = 0x0008;
constexpr UINT MK_MBUTTON = 0x0010;

// The wheel delta of one notch; finer wheels send parts of it.
constexpr int WHEEL_DELTA = 120;
