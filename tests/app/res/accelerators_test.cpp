// The accelerators: exactly Ctrl+O and Esc, each with exactly its modifiers; every other key is
// left to the view. How the frame matches them is tested on the backends.
#include <gtest/gtest.h>

#include "app/res/accelerators.h"
#include "app/res/resource_ids.h"

TEST(Accelerators, ExactlyCtrlOAndEsc)
{
    const auto t = res::FindAccelerators(IDR_MAINFRAME);
    const struct {
        UINT key;
        bool shift, control, alt;
        UINT command;
    } cases[] = {
        {0x4F, false, true, false, 57601},   // Ctrl+O
        {0x1B, false, false, false, 57665},  // Esc
    };
    ASSERT_EQ(t.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t[i].vk, cases[i].key);
        EXPECT_EQ(t[i].shift, cases[i].shift);
        EXPECT_EQ(t[i].control, cases[i].control);
        EXPECT_EQ(t[i].alt, cases[i].alt);
        EXPECT_EQ(t[i].command, cases[i].command);
    }
    EXPECT_TRUE(res::FindAccelerators(1).empty());
}
