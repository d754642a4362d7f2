// Qt input as the window system's messages: keys as key-down messages with virtual-key codes,
// buttons and modifiers as the flags of mouse messages, wheel turns as wheel messages. Letters are
// their letter key whatever the shift state; the digit keys of the main block are digits whatever
// the shift state and layout, keypad digits are the keypad codes. Pure functions, no widgets: every
// surface that carries a view calls these.
#pragma once

#include <QKeyEvent>
#include <QWheelEvent>
#include <Qt>

#include "platform/win_types.h"

// 0 for a key without a virtual-key code here. nativeScanCode is the key's hardware code (the X
// and Wayland key code); it names the digit row's keys where the layout gives them no digit.
UINT VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode = 0);
// The Qt key of a virtual-key code (for accelerators), or 0.
int QtKeyFromVirtualKey(UINT vk);
UINT MouseFlagsFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);

// A key press as the window system sends it: WM_SYSKEYDOWN while Alt is held (the menu bar's
// business, never the view's key action), otherwise WM_KEYDOWN.
struct KeyDownMessage {
    UINT message;
    UINT vk;
};
KeyDownMessage KeyDownMessageFromQt(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode);
KeyDownMessage KeyDownMessageOf(const QKeyEvent& event);

// A wheel turn as WM_MOUSEWHEEL: wParam holds the button flags and the signed delta in wheel units
// (WHEEL_DELTA a notch, positive away from the user), lParam the pointer's screen position. No
// message (delta 0) for a turn with no forward or backward part.
struct MouseWheelMessage {
    int delta;
    WPARAM wParam;
    LPARAM lParam;
};
MouseWheelMessage MouseWheelMessageOf(const QWheelEvent& event);
