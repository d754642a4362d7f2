// The toolbar: its 24 entries in order with their commands and tooltips, its button size and
// bitmap, the image index of each button, and which commands have no button.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/res/resource_ids.h"
#include "app/res/strings.h"
#include "app/res/toolbar.h"
#include "engine/command_ids.h"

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
    const res::ToolbarResource* tb = res::FindToolbar(IDR_MAINFRAME);
    ASSERT_NE(tb, nullptr);
    ASSERT_EQ(tb->entries.size(), std::size(cases));
    int image = 0;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i + 1));
        EXPECT_EQ(tb->entries[i], cases[i].command);
        if (cases[i].command == 0) {
            EXPECT_EQ(res::ImageIndexOf(*tb, static_cast<int>(i)), -1);
            continue;
        }
        EXPECT_EQ(res::CommandTooltip(cases[i].command), cases[i].tooltip);
        EXPECT_EQ(res::ImageIndexOf(*tb, static_cast<int>(i)), image++);
    }
}

TEST(Toolbar, FifteenButtonsOf24PixelsFromBitmap128)
{
    const res::ToolbarResource* tb = res::FindToolbar(IDR_MAINFRAME);
    ASSERT_NE(tb, nullptr);
    EXPECT_EQ(res::ButtonCount(*tb), 15);
    EXPECT_EQ(static_cast<int>(tb->entries.size()) - res::ButtonCount(*tb), 9);
    EXPECT_EQ(tb->buttonWidth, 24);
    EXPECT_EQ(tb->buttonHeight, 24);
    EXPECT_EQ(tb->version, 1);
    EXPECT_EQ(tb->bitmapId, 128u);
    EXPECT_EQ(res::FindToolbar(1), nullptr);
}

TEST(Toolbar, ImageIndexOfOutOfRangeIsNone)
{
    const res::ToolbarResource* tb = res::FindToolbar(IDR_MAINFRAME);
    ASSERT_NE(tb, nullptr);
    EXPECT_EQ(res::ImageIndexOf(*tb, -1), -1);
    EXPECT_EQ(res::ImageIndexOf(*tb, 24), -1);
    EXPECT_EQ(res::ImageIndexOf(*tb, 23), 14);
}

TEST(Toolbar, HasNoButtonForVisibilityFlowOrModeSettingCommands)
{
    const res::ToolbarResource* tb = res::FindToolbar(IDR_MAINFRAME);
    ASSERT_NE(tb, nullptr);
    const std::set<UINT> buttons(tb->entries.begin(), tb->entries.end());
    for (UINT id : {ID_SHOW_HOUSING, ID_SHOW_CENTER_HOUSING, ID_SHOW_EXHAUST, ID_SHOW_INTAKE, ID_STROKE_INTAKE_FLOW,
                    ID_STROKE_EXHAUST_FLOW, ID_MODE_FIXED, ID_MODE_ACCEL}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(buttons.count(id), 0u);
    }
}
