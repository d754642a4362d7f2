// Framework pieces of the shell without a program: dialog units with the window system's
// rounding, static-control texts, command-string parts, toolbar images cut from their bitmap, and
// a toolbar button whose command nobody handles.
#include <gtest/gtest.h>

#include "platform/create_context.h"
#include "platform/dialog.h"
#include "platform/dialog_units.h"
#include "platform/frame_wnd.h"
#include "platform/null/null_backend.h"
#include "platform/resources.h"
#include "platform/toolbar.h"
#include "platform/win_app.h"
#include "platform/window_styles.h"

TEST(DialogUnits, EdgesAreConvertedOneByOneWithRoundingToNearest)
{
    const struct {
        const char* name;
        DialogBaseUnits units;
        int x, y, cx, cy;
        RECT want;
    } cases[] = {
        // 6 x 12 pixel units: 1.5 pixels across, 1.5 down per unit; halves round up.
        {"icon at 7,7", {6, 12}, 7, 7, 20, 20, {11, 11, 41, 41}},
        {"whole box", {6, 12}, 0, 0, 130, 77, {0, 0, 195, 116}},
        // 7 x 13 (the IPA P Gothic 9-point measures): 1.75 and 1.625.
        {"OK button", {7, 13}, 39, 56, 50, 14, {68, 91, 156, 114}},
        {"whole box, 7 x 13", {7, 13}, 0, 0, 130, 77, {0, 0, 228, 125}},
        {"zero units", {0, 0}, 10, 10, 10, 10, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT r = MapDialogRect(c.units, c.x, c.y, c.cx, c.cy);
        EXPECT_EQ(r.left, c.want.left);
        EXPECT_EQ(r.top, c.want.top);
        EXPECT_EQ(r.right, c.want.right);
        EXPECT_EQ(r.bottom, c.want.bottom);
    }
}

TEST(DialogUnits, BaseUnitsAndMulDiv)
{
    // 52 letters of 312 pixels: 6 across; 338 pixels (6.5 each) rounds up to 7.
    EXPECT_EQ(DialogBaseUnitsOf(312, 12).cx, 6);
    EXPECT_EQ(DialogBaseUnitsOf(338, 13).cx, 7);
    EXPECT_EQ(DialogBaseUnitsOf(337, 13).cx, 6);
    EXPECT_EQ(DialogBaseUnitsOf(338, 13).cy, 13);
    const struct {
        int a, b, c, want;
    } cases[] = {{7, 6, 4, 11}, {5, 6, 4, 8}, {-7, 6, 4, -11}, {7, -6, 4, -11},
                 {1, 1, 3, 0},  {2, 1, 3, 1}, {5, 5, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a) + "*" + std::to_string(c.b) + "/" + std::to_string(c.c));
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.want);
    }
}

TEST(DialogTexts, PrefixMarksAreDroppedUnlessTheControlSaysNoPrefix)
{
    const struct {
        const char* name;
        const char* text;
        std::uint32_t style;
        const char* shown;
    } cases[] = {
        {"mnemonic", "&Open", SS_LEFT, "Open"},
        {"double ampersand", "R&&D", SS_LEFT, "R&D"},
        {"no prefix", "R&D &x", SS_LEFT | SS_NOPREFIX, "R&D &x"},
        {"trailing ampersand", "A&", SS_LEFT, "A&"},
        {"spaces and line feed kept", "Velkor\u3000engine\n      Version", SS_LEFT,
         "Velkor\u3000engine\n      Version"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DialogItemTemplate item;
        item.text = c.text;
        item.style = c.style;
        EXPECT_EQ(StaticControlText(item), c.shown);
    }
}

TEST(CommandStrings, PartsAreSplitAtLineFeeds)
{
    const struct {
        const char* text;
        int index;
        const char* want;
    } cases[] = {
        {"prompt\ntip", 0, "prompt"},
        {"prompt\ntip", 1, "tip"},
        {"prompt\ntip", 2, ""},
        {"only", 1, ""},
        {"a\n\nc", 1, ""},
        {"a\n\nc", 2, "c"},
        {nullptr, 0, ""},
        {"x", -1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text ? c.text : "(null)") + " #" + std::to_string(c.index));
        EXPECT_EQ(AfxExtractSubString(c.text, c.index), c.want);
    }
}

TEST(ToolBarImages, EachButtonIsItsColumnWithTheFaceMadeTransparent)
{
    // Three 2 x 2 images side by side: red, face grey, and one with a white and a face pixel.
    RgbaBitmap strip{6, 2, {}};
    const std::uint8_t red[4] = {255, 0, 0, 255}, face[4] = {192, 192, 192, 255}, white[4] = {255, 255, 255, 255};
    const std::uint8_t* rows[2][6] = {{red, red, face, face, white, face}, {red, red, face, face, face, white}};
    for (auto& row : rows)
        for (const std::uint8_t* p : row)
            strip.rgba.insert(strip.rgba.end(), p, p + 4);

    const RgbaBitmap first = ToolBarButtonImage(strip, 2, 2, 0);
    ASSERT_EQ(first.rgba.size(), 16u);
    EXPECT_EQ(std::vector<std::uint8_t>(first.rgba.begin(), first.rgba.begin() + 4),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    const RgbaBitmap second = ToolBarButtonImage(strip, 2, 2, 1);
    for (std::size_t i = 3; i < second.rgba.size(); i += 4)
        EXPECT_EQ(second.rgba[i], 0) << "pixel " << i / 4;
    const RgbaBitmap third = ToolBarButtonImage(strip, 2, 2, 2);
    EXPECT_EQ(third.rgba[3], 255);                                                // white stays
    EXPECT_EQ(third.rgba[7], 0);                                                  // face goes
    EXPECT_TRUE(ToolBarButtonImage(strip, 2, 2, 3).rgba.empty());                 // past the strip
    EXPECT_TRUE(ToolBarButtonImage(strip, 2, 3, 0).rgba.empty());                 // taller than the strip
    EXPECT_TRUE(ToolBarButtonImage(RgbaBitmap{6, 2, {}}, 2, 2, 0).rgba.empty());  // no pixels
}

namespace {
// A frame whose toolbar comes from a provider with one toolbar: command 100 (handled by nobody)
// and the framework's exit (handled by the application).
class OneToolBar : public ResourceProvider {
public:
    const char* FindString(UINT id) const override { return id == 100 ? "prompt\nhundred" : nullptr; }
    std::vector<AcceleratorKey> FindAccelerators(UINT) const override { return {}; }
    std::optional<ToolBarTemplate> FindToolBar(UINT id) const override
    {
        if (id != 7)
            return std::nullopt;
        return ToolBarTemplate{1, 1, {100, 0, 57665}, RgbaBitmap{2, 1, {0, 0, 0, 255, 0, 0, 0, 255}}};
    }
};
}  // namespace

TEST(ToolBar, ButtonsWithoutAHandlerAreDisabledAtIdleAndMissingResourcesFail)
{
    NullBackend backend;
    AfxSetBackend(&backend);
    static const OneToolBar resources;
    AfxSetResourceProvider(&resources);
    CWinApp app;
    auto* frame = new CFrameWnd;
    CCreateContext context{};
    ASSERT_TRUE(frame->LoadFrame(1, &context));
    app.m_pMainWnd = frame;
    {
        CToolBar bar;
        EXPECT_FALSE(bar.LoadToolBar(7));  // not created yet
        ASSERT_TRUE(bar.CreateEx(frame));
        EXPECT_FALSE(bar.LoadToolBar(8));  // no such resource
        ASSERT_TRUE(bar.LoadToolBar(7));
        ASSERT_EQ(backend.ToolBar()->buttons.size(), 3u);
        EXPECT_EQ(backend.ToolBar()->buttons[0].tooltip, "hundred");
        EXPECT_EQ(backend.ToolBar()->buttons[2].tooltip, "");  // exit has no string here
        backend.PumpMessages();
        EXPECT_FALSE(backend.ToolBar()->buttons[0].enabled);
        EXPECT_TRUE(backend.ToolBar()->buttons[2].enabled);
    }
    frame->DestroyWindow();
    AfxSetResourceProvider(nullptr);
}
