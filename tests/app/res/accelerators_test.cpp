// The accelerators: exactly Ctrl+O and Esc, as virtual keys without menu highlighting, matched only
// with exactly their modifiers; every other key is left to the view.
#include <gtest/gtest.h>

#include "app/res/accelerators.h"
#include "app/res/resource_ids.h"

TEST(Accelerators, ExactlyCtrlOAndEsc)
{
    const res::AcceleratorTable* t = res::FindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(t, nullptr);
    const struct {
        std::uint8_t flags;
        UINT key;
        UINT command;
    } cases[] = {
        {0x01 | 0x02 | 0x08, 0x4F, 57601},  // virtual key, no highlight, Ctrl; O
        {0x01 | 0x02, 0x1B, 57665},         // virtual key, no highlight; Esc
    };
    ASSERT_EQ(t->entries.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t->entries[i].flags, cases[i].flags);
        EXPECT_EQ(t->entries[i].key, cases[i].key);
        EXPECT_EQ(t->entries[i].command, cases[i].command);
    }
    EXPECT_EQ(res::FindAccelerators(1), nullptr);
}

TEST(Accelerators, TranslateMatchesKeyAndExactModifiers)
{
    const res::AcceleratorTable* t = res::FindAccelerators(IDR_MAINFRAME);
    ASSERT_NE(t, nullptr);
    const struct {
        const char* name;
        UINT key;
        std::uint8_t modifiers;
        UINT command;
    } cases[] = {
        {"Ctrl+O", 0x4F, res::FCONTROL, ID_FILE_OPEN},
        {"Esc", VK_ESCAPE, 0, ID_APP_EXIT},
        {"O alone goes to the view", 0x4F, 0, 0},
        {"Shift+O", 0x4F, res::FSHIFT, 0},
        {"Ctrl+Shift+O", 0x4F, res::FCONTROL | res::FSHIFT, 0},
        {"Alt+O", 0x4F, res::FALT, 0},
        {"Shift+Esc", VK_ESCAPE, res::FSHIFT, 0},
        {"Ctrl+Esc", VK_ESCAPE, res::FCONTROL, 0},
        {"Ctrl+X", 0x58, res::FCONTROL, 0},
        {"X", 0x58, 0, 0},
        {"Up arrow", VK_UP, 0, 0},
        {"Return", VK_RETURN, 0, 0},
        {"non-modifier flags are ignored", 0x4F, res::FCONTROL | res::FVIRTKEY | res::FNOINVERT, ID_FILE_OPEN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(res::TranslateAccelerator(*t, c.key, c.modifiers), c.command);
    }
}
