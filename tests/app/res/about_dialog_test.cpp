// The About box template: style, frame, caption and font, and its four controls with position,
// size, id, style and text, including the characters that are easy to get wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/res/dialog.h"
#include "app/res/makers_notice.h"
#include "app/res/resource_ids.h"
#include "utf8.h"

namespace {
const DialogTemplate* About() { return res::FindDialog(IDD_ABOUTBOX); }
}  // namespace

TEST(AboutDialog, FrameCaptionAndFont)
{
    const DialogTemplate* d = About();
    // Fatal, since every check below reads through the pointer.
    ASSERT_NE(d, nullptr);
    // The sum of 0x80000000, 0x00C00000, 0x00080000, 0x80 and 0x40, in the order named.
    EXPECT_EQ(d->style, 0x80C800C0u);  // popup, caption, system menu, modal frame, set font
    EXPECT_EQ(d->x, 0);
    EXPECT_EQ(d->y, 0);
    EXPECT_EQ(d->cx, 130);
    EXPECT_EQ(d->cy, 77);
    EXPECT_EQ(d->caption, "velkorのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(IDD_ABOUTBOX, 100u);
    EXPECT_EQ(d->fontPointSize, 9);
    // Full-width M, S, an ordinary space, full-width P, then ゴシック.
    const std::vector<char32_t> face = CodePoints(d->fontFace);
    // Spelled as code points because full-width and ordinary letters look alike in source: U+FF2D
    // here is not the ASCII M, U+004D.
    const std::vector<char32_t> expected = {0xFF2D, 0xFF33, 0x0020, 0xFF30, 0x30B4, 0x30B7, 0x30C3, 0x30AF};
    EXPECT_EQ(face, expected);
    // 128 is the id of the icon the box shows, not of a dialog, so the lookup has to come back
    // null.
    EXPECT_EQ(res::FindDialog(128), nullptr);
}

TEST(AboutDialog, ControlsInTabOrder)
{
    // Rows are matched to the template by position, so their order is part of what is tested.
    const struct {
        const char* name;
        DialogItemKind kind;
        int x, y, cx, cy, id;
        std::uint32_t style;
        // Null stands for no text and is compared as an empty string. The name's literal is split
        // after \x80 because a hex escape would otherwise take in the "e" of "engine" as another
        // digit.
        const char* text;
        UINT icon;
    } cases[] = {
        {"icon", DialogItemKind::staticControl, 7, 7, 20, 20, -1, 0x50000003u, nullptr, 128},
        {"name and version", DialogItemKind::staticControl, 37, 7, 70, 19, -1, 0x50020080u,
         "Velkor\xE3\x80\x80"
         "engine\n      Version 2.01a",
         0},
        {"maker's notice", DialogItemKind::staticControl, 27, 32, 79, 16, -1, 0x50020000u, res::kMakersNoticeTwoLines,
         0},
        {"OK", DialogItemKind::button, 39, 56, 50, 14, 1, 0x50030001u, "OK", 0},
    };
    const DialogTemplate* d = About();
    ASSERT_NE(d, nullptr);
    // Fatal, so that the loop cannot index past a shorter item list.
    ASSERT_EQ(d->items.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        const DialogItemTemplate& ctl = d->items[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ctl.kind, c.kind);
        EXPECT_EQ(ctl.x, c.x);
        EXPECT_EQ(ctl.y, c.y);
        EXPECT_EQ(ctl.cx, c.cx);
        EXPECT_EQ(ctl.cy, c.cy);
        EXPECT_EQ(ctl.id, c.id);
        EXPECT_EQ(ctl.style, c.style) << std::hex << ctl.style;
        EXPECT_EQ(ctl.text, c.text ? c.text : "");
        EXPECT_EQ(ctl.iconId, c.icon);
        // Every control lies inside the dialog.
        EXPECT_GE(ctl.x, 0);
        EXPECT_GE(ctl.y, 0);
        // For the notice, 27 + 79 = 106 is within 130, and below, 32 + 16 = 48 is within 77.
        EXPECT_LE(ctl.x + ctl.cx, d->cx);
        EXPECT_LE(ctl.y + ctl.cy, d->cy);
    }
}

TEST(AboutDialog, NameTextHasAnIdeographicSpaceAndSixSpacesBeforeVersion)
{
    const DialogTemplate* d = About();
    ASSERT_NE(d, nullptr);
    // Decoded first because the ideographic space is three bytes in UTF-8 but one code point,
    // which puts it at index 6, after the six letters.
    const std::vector<char32_t> cps = CodePoints(d->items[1].text);
    EXPECT_EQ(std::count(cps.begin(), cps.end(), U'\u3000'), 1);
    EXPECT_EQ(cps[6], U'\u3000');  // "Velkor" then the ideographic space
    const std::string text = d->items[1].text;
    // The newline and the V fix the run's length: five or seven spaces would not match.
    EXPECT_NE(text.find("\n      Version"), std::string::npos);
    EXPECT_EQ(text.find("\n       Version"), std::string::npos);
}

TEST(AboutDialog, MakersNoticeHasTwoLinesAndMatchesTheVersionBlock)
{
    const std::string two = res::kMakersNoticeTwoLines;
    // Exactly one break means two lines; the next two checks make sure neither is empty. It also
    // rules out an empty string, for which size() - 1 would wrap around.
    ASSERT_EQ(std::count(two.begin(), two.end(), '\n'), 1);
    EXPECT_GT(two.find('\n'), 0u);
    EXPECT_LT(two.find('\n'), two.size() - 1);
    std::string joined = two;
    // With the break turned into a space the two constants must be equal, so an edit to one has to
    // be made in the other.
    std::replace(joined.begin(), joined.end(), '\n', ' ');
    EXPECT_EQ(joined, res::kMakersNoticeOneLine);
}
