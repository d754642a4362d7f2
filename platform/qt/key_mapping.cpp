// Key and button translation for the Qt backend.
#include "platform/qt/key_mapping.h"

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
}  // namespace

UINT VirtualKeyFromQt(int key, Qt::KeyboardModifiers modifiers)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        const UINT digit = static_cast<UINT>(key - Qt::Key_0);
        return (modifiers & Qt::KeypadModifier) ? VK_NUMPAD0 + digit : 0x30 + digit;
    }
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
