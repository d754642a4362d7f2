// Qt keys to virtual-key codes and buttons to mouse flags: letters whatever the shift state,
// main-block digits versus keypad digits, arrows, and exact button-and-modifier flags.
#include <gtest/gtest.h>

#include "platform/qt/key_mapping.h"

TEST(KeyMapping, VirtualKeysFromQtKeys)
{
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        UINT vk;
    } cases[] = {
        {"A", Qt::Key_A, Qt::NoModifier, 0x41},
        {"shifted Z is still Z", Qt::Key_Z, Qt::ShiftModifier, 0x5A},
        {"Ctrl+Q is Q", Qt::Key_Q, Qt::ControlModifier, 0x51},
        {"main-block 0", Qt::Key_0, Qt::NoModifier, 0x30},
        {"main-block 5", Qt::Key_5, Qt::NoModifier, 0x35},
        {"keypad 5 is not the digit key", Qt::Key_5, Qt::KeypadModifier, 0x65},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, VK_NUMPAD0},
        {"up", Qt::Key_Up, Qt::NoModifier, VK_UP},
        {"keypad up arrow is the arrow", Qt::Key_Up, Qt::KeypadModifier, VK_UP},
        {"down", Qt::Key_Down, Qt::NoModifier, VK_DOWN},
        {"left", Qt::Key_Left, Qt::NoModifier, VK_LEFT},
        {"right", Qt::Key_Right, Qt::NoModifier, VK_RIGHT},
        {"escape", Qt::Key_Escape, Qt::NoModifier, VK_ESCAPE},
        {"F1", Qt::Key_F1, Qt::NoModifier, VK_F1},
        {"a key without a code", Qt::Key_Eacute, Qt::NoModifier, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VirtualKeyFromQt(c.key, c.mods), c.vk);
    }
}

TEST(KeyMapping, AcceleratorKeysMapBack)
{
    for (UINT vk : {0x4Fu, VK_ESCAPE, 0x30u, VK_UP, VK_F1}) {
        SCOPED_TRACE(vk);
        EXPECT_EQ(VirtualKeyFromQt(QtKeyFromVirtualKey(vk), Qt::NoModifier), vk);
    }
    EXPECT_EQ(QtKeyFromVirtualKey(VK_NUMPAD0), 0);
}

TEST(KeyMapping, MouseFlags)
{
    const struct {
        const char* name;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers mods;
        UINT flags;
    } cases[] = {
        {"no button", Qt::NoButton, Qt::NoModifier, 0},
        {"left", Qt::LeftButton, Qt::NoModifier, MK_LBUTTON},
        {"right", Qt::RightButton, Qt::NoModifier, MK_RBUTTON},
        {"middle", Qt::MiddleButton, Qt::NoModifier, MK_MBUTTON},
        {"both", Qt::LeftButton | Qt::RightButton, Qt::NoModifier, MK_LBUTTON | MK_RBUTTON},
        {"left with Ctrl", Qt::LeftButton, Qt::ControlModifier, MK_LBUTTON | MK_CONTROL},
        {"right with Shift", Qt::RightButton, Qt::ShiftModifier, MK_RBUTTON | MK_SHIFT},
        {"Alt is not a flag", Qt::LeftButton, Qt::AltModifier, MK_LBUTTON},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MouseFlagsFromQt(c.buttons, c.mods), c.flags);
    }
}
