// Qt keys, buttons and modifiers turned into virtual-key codes and the button-and-modifier flags
// of mouse messages. Letters are their letter key whatever the shift state; digits of the main
// block are the digit keys, keypad digits are the keypad codes. Pure functions, no widgets.
#pragma once

#include <Qt>

#include "platform/win_types.h"

// 0 for a key without a virtual-key code here.
UINT VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers);
// The Qt key of a virtual-key code (for accelerators), or 0.
int QtKeyFromVirtualKey(UINT vk);
UINT MouseFlagsFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
