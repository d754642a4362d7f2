// Style bits of windows, dialogs, their controls and control bars, with the window system's names
// and values (resources and creation calls carry them). Toolkit-free constants.
#pragma once

#include <cstdint>

// Window styles (WS_OVERLAPPEDWINDOW, WS_CLIPSIBLINGS and WS_CLIPCHILDREN are in win_types.h).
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

// Static controls: the low bits are the kind.
constexpr std::uint32_t SS_TYPEMASK = 0x001F;
constexpr std::uint32_t SS_LEFT = 0x0000;
constexpr std::uint32_t SS_ICON = 0x0003;
constexpr std::uint32_t SS_NOPREFIX = 0x0080;  // '&' is shown, not taken as a mnemonic

// Buttons.
constexpr std::uint32_t BS_DEFPUSHBUTTON = 0x0001;

// Toolbar control and control-bar styles.
constexpr std::uint32_t TBSTYLE_FLAT = 0x0800;
constexpr std::uint32_t CBRS_SIZE_DYNAMIC = 0x0004;
constexpr std::uint32_t CBRS_TOOLTIPS = 0x0010;
constexpr std::uint32_t CBRS_FLYBY = 0x0020;
constexpr std::uint32_t CBRS_BORDER_BOTTOM = 0x0800;
constexpr std::uint32_t CBRS_ALIGN_TOP = 0x2000;
constexpr std::uint32_t CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr std::uint32_t CBRS_GRIPPER = 0x00400000;
