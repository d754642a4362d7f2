// The speed overlay against a recording device context: texts and positions, formats by mode (in
// a German locale too), label colours by highlight, the needle corners and its raster operation.
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "overlay/speed_overlay.h"
#include "overlay/tachometer.h"
#include "platform/null/null_dc.h"
#include "tests/support/german_locale.h"

namespace {
// Every expected y in these tests is measured up from the client height, so it is set here for all
// of them. The fixed-mode tests leave m_accelMode as NewViewState gives it and so depend on that
// default.
std::unique_ptr<ViewState> Fresh(int clientHeight)
{
    auto vs = NewViewState();
    vs->m_clientHeight = clientHeight;
    return vs;
}

// The matches keep the order of drawing. They point into the context's own record, so dc must
// outlive the result and must not be drawn on while it is in use.
std::vector<const DcOp*> OpsOf(const NullDC& dc, DcOp::Kind kind)
{
    std::vector<const DcOp*> out;
    for (const DcOp& op : dc.Ops())
        if (op.kind == kind)
            out.push_back(&op);
    return out;
}

// The text colour in force when each text was drawn.
std::vector<std::pair<std::string, COLORREF>> TextsWithColour(const NullDC& dc)
{
    std::vector<std::pair<std::string, COLORREF>> out;
    // Replays the record: each TextColor replaces the colour, each Text is paired with the latest
    // one. A text drawn before any colour was set reports 0, black, which no test expects.
    COLORREF colour = 0;
    for (const DcOp& op : dc.Ops()) {
        if (op.kind == DcOp::TextColor)
            colour = op.colour;
        if (op.kind == DcOp::Text)
            out.emplace_back(op.text, colour);
    }
    return out;
}

// The fixed-mode texts, in any locale.
const struct {
    const char* name;
    // Shown times ten: 10.0 reads 100 rpm. Without the angles it is a whole number padded to five
    // characters, with them it has one decimal and no padding.
    float speed;
    int showAngles;
    float rotor, shaft;
    const char* text;
} kFixedModeTexts[] = {
    {"speed only", 10.0f, 0, 0.0f, 0.0f, "  100 rpm"},
    {"with angles", 10.0f, 1, 12.5f, 37.5f, "100.0 rpm   roter=12.5   shaft=37.5"},
    {"stopped", 0.0f, 0, 0.0f, 0.0f, "    0 rpm"},
    {"longest text", 73.0f, 1, 360.0f, 360.0f, "730.0 rpm   roter=360.0   shaft=360.0"},
};
}  // namespace

TEST(SpeedOverlay, FixedModeTextAndPosition)
{
    for (const auto& c : kFixedModeTexts) {
        SCOPED_TRACE(c.name);
        auto vs = Fresh(575);
        vs->m_speed = c.speed;
        vs->m_showAngles = c.showAngles;
        vs->m_rotorAngle = c.rotor;
        vs->m_shaftAngle = c.shaft;
        NullDC dc;
        DrawSpeedOverlay(*vs, &dc);
        // The formatted buffer and the drawn text are checked separately, because accelerator mode
        // fills the buffer without drawing it.
        EXPECT_STREQ(vs->m_speedText, c.text);
        const auto texts = OpsOf(dc, DcOp::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]->text, c.text);
        EXPECT_EQ(texts[0]->x, 20);
        EXPECT_EQ(texts[0]->y, 575 - 25);
        ASSERT_GE(dc.Ops().size(), 2u);  // white text on the dark blue of the GL background first
        EXPECT_EQ(dc.Ops()[0].kind, DcOp::TextColor);
        EXPECT_EQ(dc.Ops()[0].colour, RGB(255, 255, 255));
        EXPECT_EQ(dc.Ops()[1].kind, DcOp::BkColor);
        EXPECT_EQ(dc.Ops()[1].colour, RGB(25, 25, 153));
        EXPECT_TRUE(OpsOf(dc, DcOp::Poly).empty());
    }
}

TEST(SpeedOverlay, NumbersKeepTheirPointInAGermanLocale)
{
    // The process id keeps test programs running at the same time out of each other's locale
    // folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("velkor-locale-" + std::to_string(::getpid()));
    std::string reason;
    ASSERT_TRUE(MakeGermanLocale(folder, &reason)) << reason;
    ::setenv("LOCPATH", folder.c_str(), 1);
    // The C library reads LOCPATH when the locale is loaded, so the variable has to be set before
    // this call.
    ASSERT_NE(std::setlocale(LC_ALL, kGermanLocale), nullptr);
    char probe[8];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the locale is not in force: the test would prove nothing";
    for (const auto& c : kFixedModeTexts) {
        SCOPED_TRACE(c.name);
        auto vs = Fresh(575);
        vs->m_speed = c.speed;
        vs->m_showAngles = c.showAngles;
        vs->m_rotorAngle = c.rotor;
        vs->m_shaftAngle = c.shaft;
        NullDC dc;
        DrawSpeedOverlay(*vs, &dc);
        EXPECT_STREQ(vs->m_speedText, c.text);
    }
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5") << "the formatting left the thread's locale changed";
    // The locale is process-wide, so it goes back to "C", the one a C program starts in, for the
    // tests that follow.
    std::setlocale(LC_ALL, "C");
    ::unsetenv("LOCPATH");
    std::filesystem::remove_all(folder);
}

// m_showAngles is set to show that this mode ignores it: the buffer still gets the short form, and
// none of the drawn texts is that buffer.
TEST(SpeedOverlay, AcceleratorModeFormatsShortTextButDrawsOnlyTheTachometer)
{
    auto vs = Fresh(500);
    vs->m_accelMode = 1;
    vs->m_showAngles = 1;
    vs->m_speed = 10.0f;
    NullDC dc;
    DrawSpeedOverlay(*vs, &dc);
    EXPECT_STREQ(vs->m_speedText, "  100 rpm");
    const int b = 500 - 60;
    const struct {
        const char* text;
        int x, y;
    } expected[] = {
        {"x100rpm", 55, b + 37}, {"0", 27, b + 33}, {"1", 14, b + 12}, {"2", 14, b - 12},  {"3", 26, b - 34},
        {"4", 48, b - 46},       {"5", 72, b - 46}, {"6", 93, b - 34}, {"7", 106, b - 12}, {"8", 106, b + 12},
    };
    const auto texts = OpsOf(dc, DcOp::Text);
    // Ten texts, the unit and the digits 0 to 8. A different count ends the test here, before the
    // loop could index past either list.
    ASSERT_EQ(texts.size(), std::size(expected));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i]->text, expected[i].text);
        EXPECT_EQ(texts[i]->x, expected[i].x);
        EXPECT_EQ(texts[i]->y, expected[i].y);
    }
    EXPECT_EQ(OpsOf(dc, DcOp::Poly).size(), 1u);
}

TEST(SpeedOverlay, LabelColoursAndNeedleModeByHighlight)
{
    const struct {
        const char* name;
        int highlight;
        COLORREF label;
        bool setsWhite;
    } cases[] = {
        {"plain", 0, RGB(255, 255, 255), true},
        {"highlight", 1, RGB(255, 200, 100), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = Fresh(400);
        vs->m_accelMode = 1;
        vs->m_gaugeHighlight = c.highlight;
        NullDC dc;
        DrawSpeedOverlay(*vs, &dc);
        for (const auto& [text, colour] : TextsWithColour(dc)) {
            SCOPED_TRACE(text);
            // The last two labels keep their yellow and red whatever the highlight; only the
            // others, the unit text included, follow it.
            const COLORREF want = text == "7" ? RGB(240, 240, 0) : text == "8" ? RGB(255, 20, 0) : c.label;
            EXPECT_EQ(colour, want);
        }
        const auto rops = OpsOf(dc, DcOp::Rop2);
        if (c.setsWhite) {
            ASSERT_EQ(rops.size(), 1u);
            EXPECT_EQ(rops[0]->mode, R2_WHITE);
            // The raster operation is set before the needle is drawn.
            EXPECT_EQ(dc.Ops().back().kind, DcOp::Poly);
            EXPECT_EQ(dc.Ops()[dc.Ops().size() - 2].kind, DcOp::Rop2);
        } else {
            // With the highlight on, the overlay must leave the raster operation alone altogether,
            // not set another one.
            EXPECT_TRUE(rops.empty());
        }
    }
}

TEST(Tachometer, NeedleCornersTruncatedWithSinglePrecisionPi)
{
    // The expected corners fit a pivot at (63, h - 53), with the tip 50 pixels out, starting at
    // 225 degrees and turning back 3 degrees per unit of speed. The other two lie 8 pixels out, 15
    // degrees either side of the opposite direction. At speed 10 the tip is at 195 degrees: 50 cos
    // 195 = -48.3 is cut to -48, giving x = 15, and 50 sin 195 = -12.9 is cut to -12, giving y = h
    // - 41.
    const int h = 600;
    const struct {
        const char* name;
        float speed;
        POINT tip, left, right;
    } cases[] = {
        // 8 cos 60 degrees comes out just below 4 and is cut to 3: h - 56, not h - 57.
        {"speed 0", 0.0f, {28, h - 18}, {69, h - 56}, {67, h - 59}},
        {"speed 10", 10.0f, {15, h - 41}, {70, h - 53}, {69, h - 56}},
        {"speed 40", 40.0f, {51, h - 101}, {63, h - 46}, {66, h - 47}},
        {"speed 70", 70.0f, {111, h - 65}, {56, h - 53}, {57, h - 50}},
        {"speed 73", 73.0f, {112, h - 58}, {56, h - 54}, {56, h - 51}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto corners = NeedleCorners(c.speed, h);
        const POINT want[3] = {c.tip, c.left, c.right};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(corners[i].x, want[i].x);
            EXPECT_EQ(corners[i].y, want[i].y);
        }
        // The drawn polygon is exactly these three corners.
        auto vs = Fresh(h);
        vs->m_accelMode = 1;
        vs->m_speed = c.speed;
        NullDC dc;
        DrawSpeedOverlay(*vs, &dc);
        const auto polys = OpsOf(dc, DcOp::Poly);
        ASSERT_EQ(polys.size(), 1u);
        // Stops before the loop below reads a corner that was not recorded.
        ASSERT_EQ(polys[0]->points.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(polys[0]->points[i].x, want[i].x);
            EXPECT_EQ(polys[0]->points[i].y, want[i].y);
        }
    }
}

TEST(SpeedOverlay, TextStaysInsideItsBufferForSpeedsOutsideTheRange)
{
    auto vs = Fresh(300);
    vs->m_showAngles = 1;
    // Printed in full, each of these numbers takes more than thirty digits, and showing the angles
    // puts three of them in one text, so it has to be cut.
    vs->m_speed = 1.0e30f;
    vs->m_rotorAngle = -1.0e30f;
    vs->m_shaftAngle = 1.0e30f;
    NullDC dc;
    DrawSpeedOverlay(*vs, &dc);
    EXPECT_EQ(vs->m_speedText[kSpeedTextSize - 1], '\0');
    // The length shows that the text was cut at the very end of the buffer: every character before
    // the terminator is used, and none of them is an early null.
    EXPECT_EQ(std::string(vs->m_speedText).size(), static_cast<std::size_t>(kSpeedTextSize - 1));
}
