// The toolbar: its 24 entries in order with their commands and tooltips, its button size and
// bitmap, and which commands have no button.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "app/res/resource_ids.h"
#include "app/res/strings.h"
#include "app/res/toolbar.h"
#include "engine/command_ids.h"
#include "platform/resources.h"

// Checks the toolbar that res::FindToolBar returns for IDR_MAINFRAME: its order, its tooltips, its
// size and the commands it leaves out. Each test asserts that the optional holds a value before
// reading it, since dereferencing an empty one is undefined. The entries are plain command ids, so
// tooltips are checked through the string table, and a changed string there can fail this test as
// well.
TEST(Toolbar, EntriesInOrderWithTheirTooltips)
{
    const struct {
        UINT command;  // 0: a separator
        const char* tooltip;
    } cases[] = {
        {57665, "終了"},
        {0, nullptr},
        {32774, "回転上"},
        {32775, "回転下"},
        {32771, "回転中止"},
        {0, nullptr},
        {32798, "回転選択のモード選択"},
        {0, nullptr},
        {32787, "ハウジング透明度を上げる"},
        {32786, "ハウジング透明度を無くす"},
        {0, nullptr},
        {32792, "インテーク透明度を上げる"},
        {32788, "インテーク透明度を無くす"},
        {0, nullptr},
        {32791, "エキゾースト透明度を上げる"},
        {32790, "エキゾースト透明度を無くす"},
        {0, nullptr},
        {32801, "モデルの半透明化"},
        {0, nullptr},
        {32772, "工程表示"},
        {0, nullptr},
        {32782, "初期ビュー画面"},
        {0, nullptr},
        {57664, "ﾊﾞｰｼﾞｮﾝ情報"},
    };
    const auto tb = res::FindToolBar(IDR_MAINFRAME);
    ASSERT_TRUE(tb.has_value());
    ASSERT_EQ(tb->entries.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Counted from 1, so a failure in "entry 3" belongs to cases[2].
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(tb->entries[i], cases[i].command);
        // A separator has no string to look up. For a command, part 1 of its string, after the
        // line feed, is the tooltip.
        if (cases[i].command != ID_SEPARATOR) {
            EXPECT_EQ(AfxExtractSubString(res::FindString(cases[i].command), 1), cases[i].tooltip);
        }
    }
}

TEST(Toolbar, FifteenButtonsOf24PixelsFromBitmap128)
{
    const auto tb = res::FindToolBar(IDR_MAINFRAME);
    ASSERT_TRUE(tb.has_value());
    const auto buttons = std::count_if(tb->entries.begin(), tb->entries.end(),
                                       [](UINT e) { return e != ID_SEPARATOR; });
    EXPECT_EQ(buttons, 15);
    // The remaining entries are separators: 24 - 15 = 9. The cast keeps the subtraction signed, as
    // the result of count_if is.
    EXPECT_EQ(static_cast<long>(tb->entries.size()) - buttons, 9);
    EXPECT_EQ(tb->buttonWidth, 24);
    EXPECT_EQ(tb->buttonHeight, 24);
    // Bitmap 128: the fifteen images side by side.
    EXPECT_EQ(tb->bitmap.width, 15 * 24);
    EXPECT_EQ(tb->bitmap.height, 24);
    // Four bytes per pixel without padding between rows: 360 * 24 * 4 = 34560.
    EXPECT_EQ(tb->bitmap.rgba.size(), std::size_t{15 * 24 * 24 * 4});
    EXPECT_FALSE(res::FindToolBar(1).has_value());
}

TEST(Toolbar, HasNoButtonForVisibilityFlowOrModeSettingCommands)
{
    const auto tb = res::FindToolBar(IDR_MAINFRAME);
    ASSERT_TRUE(tb.has_value());
    // The set also takes in the separator value, which does not matter as only the ids listed
    // below are looked up.
    const std::set<UINT> buttons(tb->entries.begin(), tb->entries.end());
    for (UINT id : {ID_SHOW_HOUSING, ID_SHOW_CENTER_HOUSING, ID_SHOW_EXHAUST, ID_SHOW_INTAKE, ID_STROKE_INTAKE_FLOW,
                    ID_STROKE_EXHAUST_FLOW, ID_MODE_FIXED, ID_MODE_ACCEL}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(buttons.count(id), 0u);
    }
}
