// Qt keys to virtual-key codes and buttons to mouse flags: letters whatever the shift state,
// main-block digits (shifted too) versus keypad digits, arrows, Alt combinations as system keys,
// wheel turns as wheel messages, and exact button-and-modifier flags.
#include <gtest/gtest.h>

#include <QInputDevice>
#include <QPointingDevice>

#include "platform/qt/key_mapping.h"
#include "platform/wnd.h"

namespace {
// Devices of the test's own for the events it makes: without an application Qt's primary devices
// would be made on first use and never freed.
const QInputDevice& Keyboard()
{
    // Built on the first call and kept until the process ends, because an event holds only a
    // pointer to its device, so the device has to outlive the events made with it.
    static const QInputDevice keyboard(QStringLiteral("test keyboard"), 1, QInputDevice::DeviceType::Keyboard);
    return keyboard;
}
const QPointingDevice& Mouse()
{
    static const QPointingDevice mouse(QStringLiteral("test mouse"), 2, QInputDevice::DeviceType::Mouse,
                                       QPointingDevice::PointerType::Generic, QInputDevice::Capability::Scroll, 1, 3);
    return mouse;
}
}  // namespace

// Letters and plain digits are known by their Qt key. A shifted digit arrives as the symbol
// printed on it, so the hardware code decides: codes 10 to 18 give 0x31 upwards and 19 gives 0x30,
// so % with code 14 is 0x31 + 4 = 0x35. The keypad modifier switches that rule off, which is why
// an asterisk with code 14 gives 0, while a keypad digit has a code of its own: 5 is 0x65.
TEST(KeyMapping, VirtualKeysFromQtKeys)
{
    // Key codes as the X server numbers the keys of a US keyboard: 10 to 19 the digit row 1..0,
    // 21 the = key, 38 A, 79 to 90 the keypad. 0: no hardware code (a synthetic event).
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        // Needed for the symbols on the digit row: with 0 here, a key such as % has nothing to
        // tell its digit by and maps to 0.
        quint32 code;
        UINT vk;
    } cases[] = {
        {"A", Qt::Key_A, Qt::NoModifier, 38, 0x41},
        {"shifted Z is still Z", Qt::Key_Z, Qt::ShiftModifier, 52, 0x5A},
        {"Ctrl+Q is Q", Qt::Key_Q, Qt::ControlModifier, 24, 0x51},
        {"main-block 0", Qt::Key_0, Qt::NoModifier, 19, 0x30},
        {"main-block 5", Qt::Key_5, Qt::NoModifier, 14, 0x35},
        {"main-block 5 without a hardware code", Qt::Key_5, Qt::NoModifier, 0, 0x35},
        {"Shift+5 on a US layout gives % but is the 5 key", Qt::Key_Percent, Qt::ShiftModifier, 14, 0x35},
        {"Shift+6 on a US layout gives ^ but is the 6 key", Qt::Key_AsciiCircum, Qt::ShiftModifier, 15, 0x36},
        {"Shift+0 on a US layout gives ) but is the 0 key", Qt::Key_ParenRight, Qt::ShiftModifier, 19, 0x30},
        {"Shift+1 on a US layout gives ! but is the 1 key", Qt::Key_Exclam, Qt::ShiftModifier, 10, 0x31},
        {"Ctrl+Shift+5 is the 5 key", Qt::Key_Percent, Qt::ShiftModifier | Qt::ControlModifier, 14, 0x35},
        {"the 5 key of a layout that prints ( on it", Qt::Key_ParenLeft, Qt::NoModifier, 14, 0x35},
        {"% without a hardware code is no key", Qt::Key_Percent, Qt::ShiftModifier, 0, 0},
        {"Shift+= beside the digit row is no key", Qt::Key_Plus, Qt::ShiftModifier, 21, 0},
        {"keypad 5 is not the digit key", Qt::Key_5, Qt::KeypadModifier, 84, 0x65},
        {"keypad 0", Qt::Key_0, Qt::KeypadModifier, 90, VK_NUMPAD0},
        {"a keypad key whose code is in the digit row's range stays no digit", Qt::Key_Asterisk, Qt::KeypadModifier, 14,
         0},
        {"up", Qt::Key_Up, Qt::NoModifier, 111, VK_UP},
        {"keypad up arrow is the arrow", Qt::Key_Up, Qt::KeypadModifier, 80, VK_UP},
        {"down", Qt::Key_Down, Qt::NoModifier, 116, VK_DOWN},
        {"left", Qt::Key_Left, Qt::NoModifier, 113, VK_LEFT},
        {"right", Qt::Key_Right, Qt::NoModifier, 114, VK_RIGHT},
        {"escape", Qt::Key_Escape, Qt::NoModifier, 9, VK_ESCAPE},
        {"F1", Qt::Key_F1, Qt::NoModifier, 67, VK_F1},
        {"a key without a code", Qt::Key_Eacute, Qt::NoModifier, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VirtualKeyFromQt(c.key, c.mods, c.code), c.vk);
    }
}

// Alt among the modifiers is enough for the system message, even beside Ctrl or Shift, and it
// leaves the virtual key as it was: X is 0x58 in either message. Alt pressed by itself counts too,
// since its event carries the Alt modifier.
TEST(KeyMapping, KeysWithAltAreSystemKeysAndTheRestKeyDowns)
{
    const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers mods;
        quint32 code;
        UINT message, vk;
    } cases[] = {
        {"X", Qt::Key_X, Qt::NoModifier, 53, WM_KEYDOWN, 0x58},
        {"Shift+X", Qt::Key_X, Qt::ShiftModifier, 53, WM_KEYDOWN, 0x58},
        {"Ctrl+X", Qt::Key_X, Qt::ControlModifier, 53, WM_KEYDOWN, 0x58},
        {"Alt+X", Qt::Key_X, Qt::AltModifier, 53, WM_SYSKEYDOWN, 0x58},
        {"Alt+Z", Qt::Key_Z, Qt::AltModifier, 52, WM_SYSKEYDOWN, 0x5A},
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier, 111, WM_SYSKEYDOWN, VK_UP},
        {"Alt+Left", Qt::Key_Left, Qt::AltModifier, 113, WM_SYSKEYDOWN, VK_LEFT},
        {"Ctrl+Alt+C", Qt::Key_C, Qt::AltModifier | Qt::ControlModifier, 54, WM_SYSKEYDOWN, 0x43},
        {"Alt+Shift+5", Qt::Key_Percent, Qt::AltModifier | Qt::ShiftModifier, 14, WM_SYSKEYDOWN, 0x35},
        {"Alt itself", Qt::Key_Alt, Qt::AltModifier, 64, WM_SYSKEYDOWN, VK_MENU},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const KeyDownMessage m = KeyDownMessageFromQt(c.key, c.mods, c.code);
        EXPECT_EQ(m.message, c.message);
        EXPECT_EQ(m.vk, c.vk);
        // The same through a key event as Qt delivers it.
        const QKeyEvent event(QEvent::KeyPress, c.key, c.mods, c.code, 0, 0, QString(), false, 1, &Keyboard());
        // This route has to take the key, the modifiers and the native scan code out of the event.
        // Alt+Shift+5 shows whether the scan code is read: % becomes 0x35 only through code 14.
        const KeyDownMessage e = KeyDownMessageOf(event);
        EXPECT_EQ(e.message, c.message);
        EXPECT_EQ(e.vk, c.vk);
    }
}

// Only the vertical angle counts, and it passes through unscaled, so a third of a notch stays 40.
// The limit comes from the message, which holds the delta in a signed 16-bit half of wParam: 40000
// would wrap to -25536 there, so 32767 is expected.
TEST(KeyMapping, WheelTurnsAreWheelMessagesInWheelUnits)
{
    const struct {
        const char* name;
        QPoint angle;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers mods;
        int delta;
        UINT flags;
    } cases[] = {
        {"a notch forward", {0, 120}, Qt::NoButton, Qt::NoModifier, 120, 0},
        {"a notch back", {0, -120}, Qt::NoButton, Qt::NoModifier, -120, 0},
        {"a fine wheel's third of a notch", {0, 40}, Qt::NoButton, Qt::NoModifier, 40, 0},
        {"with the right button and Ctrl",
         {0, 120},
         Qt::RightButton,
         Qt::ControlModifier,
         120,
         MK_RBUTTON | MK_CONTROL},
        {"sideways only: no message", {120, 0}, Qt::NoButton, Qt::NoModifier, 0, 0},
        {"beyond the message's range is cut to it", {0, 40000}, Qt::NoButton, Qt::NoModifier, 32767, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The local and the global position differ, so packing the local 30, 40 into lParam would
        // fail the checks below.
        const QWheelEvent event(QPointF(30, 40), QPointF(230, 140), QPoint(), c.angle, c.buttons, c.mods,
                                Qt::NoScrollPhase, false, Qt::MouseEventNotSynthesized, &Mouse());
        const MouseWheelMessage m = MouseWheelMessageOf(event);
        EXPECT_EQ(m.delta, c.delta);
        // The macro reads the high word as signed, so a notch back has to come out as -120 and not
        // as 65416.
        EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(m.wParam), static_cast<std::int16_t>(c.delta));
        EXPECT_EQ(GET_KEYSTATE_WPARAM(m.wParam), c.flags);
        EXPECT_EQ(GET_X_LPARAM(m.lParam), 230);  // the screen position, as the message carries it
        EXPECT_EQ(GET_Y_LPARAM(m.lParam), 140);
    }
}

TEST(KeyMapping, AcceleratorKeysMapBack)
{
    for (UINT vk : {0x4Fu, VK_ESCAPE, 0x30u, VK_UP, VK_F1}) {
        SCOPED_TRACE(vk);
        // No hardware code is passed, so the Qt key alone has to lead back to the same virtual
        // key.
        EXPECT_EQ(VirtualKeyFromQt(QtKeyFromVirtualKey(vk), Qt::NoModifier), vk);
    }
    // A Qt key without its keypad modifier can't stand for keypad 0: Key_0 alone maps to 0x30, so
    // the way back would end on the main-block key. The 0 says that there is no Qt key to give.
    EXPECT_EQ(QtKeyFromVirtualKey(VK_NUMPAD0), 0);
}

// Buttons and modifiers are separate bits joined with or, so left with Ctrl is 1 | 8 = 9. The test
// is for equality, so an extra bit, such as one for Alt, fails just as a missing one does.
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
