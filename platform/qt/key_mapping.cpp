// Key, button and wheel translation for the Qt backend.
#include "platform/qt/key_mapping.h"

#include <algorithm>

#include "platform/wnd.h"

namespace {
struct KeyPair {
    int qt;
    UINT vk;
};
// Keys other than letters and digits that have a virtual-key code.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},   {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},       {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_Left, VK_LEFT},      {Qt::Key_Up, VK_UP},         {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
};

// The key codes of the main block's digit row, 1 to 9 then 0, as X and Wayland number the keys
// (the kernel's key number plus 8). They are the same keys whatever the layout prints on them.
constexpr quint32 kDigitRowFirst = 10;  // the key of 1
constexpr quint32 kDigitRowLast = 19;   // the key of 0
}  // namespace

UINT VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const UINT digit = static_cast<UINT>(key - Qt::Key_0);
        return (modifiers & Qt::KeypadModifier) ? VK_NUMPAD0 + digit : 0x30 + digit;
    }
    // A digit key whose shifted (or layout's) symbol is no digit, such as Shift+5 giving %.
    if (!(modifiers & Qt::KeypadModifier) && nativeScanCode >= kDigitRowFirst && nativeScanCode <= kDigitRowLast)
        return 0x30 + (nativeScanCode - kDigitRowFirst + 1) % 10;
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 0x41 + static_cast<UINT>(key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + static_cast<UINT>(key - Qt::Key_F1);
    for (const KeyPair& k : kKeys)
        if (k.qt == key)
            return k.vk;
    return 0;
}

int QtKeyFromVirtualKey(UINT vk)
{
    if (vk >= 0x30 && vk <= 0x39)
        return Qt::Key_0 + static_cast<int>(vk - 0x30);
    if (vk >= 0x41 && vk <= 0x5A)
        return Qt::Key_A + static_cast<int>(vk - 0x41);
    if (vk >= VK_F1 && vk < VK_F1 + 24)
        return Qt::Key_F1 + static_cast<int>(vk - VK_F1);
    for (const KeyPair& k : kKeys)
        if (k.vk == vk)
            return k.qt;
    return 0;
}

UINT MouseFlagsFromQt(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

KeyDownMessage KeyDownMessageFromQt(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    const UINT vk = VirtualKeyFromQt(key, modifiers, nativeScanCode);
    // Qt leaves the Alt key's own modifier out of its press; the window system counts it in.
    const bool alt = (modifiers & Qt::AltModifier) || key == Qt::Key_Alt;
    return {alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk};
}

KeyDownMessage KeyDownMessageOf(const QKeyEvent& event)
{
    return KeyDownMessageFromQt(event.key(), event.modifiers(), event.nativeScanCode());
}

MouseWheelMessage MouseWheelMessageOf(const QWheelEvent& event)
{
    // Qt's angle delta is in eighths of a degree, 120 a notch: the wheel units already.
    const int delta = std::clamp(event.angleDelta().y(), -32768, 32767);
    const QPoint at = event.globalPosition().toPoint();
    return {delta, MAKEWPARAM(MouseFlagsFromQt(event.buttons(), event.modifiers()), delta), MAKELPARAM(at.x(), at.y())};
}
