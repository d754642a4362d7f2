// velkor-render's command line: every option with a bad value is refused with a message naming
// it; good ones set the view state; keys and commands apply in the order given.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/command_ids.h"
#include "tools/render/render_options.h"

namespace {
bool Parse(std::vector<const char*> args, RenderOptions* o, std::string* error)
{
    args.insert(args.begin(), "velkor-render");
    return ParseRenderOptions(static_cast<int>(args.size()), args.data(), o, error);
}
}  // namespace

TEST(RenderOptions, BadValuesAreRefusedNamingTheOption)
{
    const struct {
        std::vector<const char*> args;
        const char* option;
    } cases[] = {
        {{"--width", "0", "--out", "a.png"}, "--width"},
        {{"--width", "12x", "--out", "a.png"}, "--width"},
        {{"--height", "-5", "--out", "a.png"}, "--height"},
        {{"--height", "99999", "--out", "a.png"}, "--height"},
        {{"--frames", "0", "--out", "a.png"}, "--frames"},
        {{"--frames", "", "--out", "a.png"}, "--frames"},
        {{"--frames"}, "--frames"},
        {{"--rotor", "361", "--out", "a.png"}, "--rotor"},
        {{"--rotor", "nan", "--out", "a.png"}, "--rotor"},
        {{"--speed", "-1", "--out", "a.png"}, "--speed"},
        {{"--speed", "74", "--out", "a.png"}, "--speed"},
        {{"--yaw", "inf", "--out", "a.png"}, "--yaw"},
        {{"--pitch", "91", "--out", "a.png"}, "--pitch"},
        {{"--distance", "84", "--out", "a.png"}, "--distance"},
        {{"--pan", "left", "--out", "a.png"}, "--pan"},
        {{"--housing-alpha", "0.2", "--out", "a.png"}, "--housing-alpha"},
        {{"--intake-alpha", "1.5", "--out", "a.png"}, "--intake-alpha"},
        {{"--exhaust-alpha", "x", "--out", "a.png"}, "--exhaust-alpha"},
        {{"--hide", "rotor", "--out", "a.png"}, "--hide"},
        {{"--keys", "Up,Esc", "--out", "a.png"}, "--keys"},
        {{"--keys", "a", "--out", "a.png"}, "--keys"},
        {{"--keys", "", "--out", "a.png"}, "--keys"},
        {{"--command", "ID_APP_EXIT", "--out", "a.png"}, "--command"},
        {{"--command", "32773", "--out", "a.png"}, "--command"},
        {{"--out-pattern", "f%s.png"}, "--out-pattern"},
        {{"--out-pattern", "f%d%d.png"}, "--out-pattern"},
        {{"--out-pattern", "plain.png"}, "--out-pattern"},
        {{"--out-pattern", "f%n.png"}, "--out-pattern"},
        {{"--out"}, "--out"},
        {{"--atlas", "", "--out", "a.png"}, "--atlas"},
        {{"--bogus", "--out", "a.png"}, "--bogus"},
        {{"--speed", "5"}, "--out"},
        {{"--reference"}, "--reference"},
        {{"--reference", ""}, "--reference"},
        {{"--diff", "mask.png", "--out", "a.png"}, "--diff"},
        {{"--reference", "r.png", "--diff", ""}, "--diff"},
        {{"--plot"}, "--plot"},
        {{"--plot", ""}, "--plot"},
        {{"--quality", "101", "--out", "a.webp"}, "--quality"},
        {{"--quality", "-1", "--out", "a.webp"}, "--quality"},
        {{"--quality", "50%", "--out", "a.webp"}, "--quality"},
        {{"--quality"}, "--quality"},
        {{"--quality", "50", "--out", "a.png"}, "--quality"},
        {{"--quality", "50", "--report"}, "--quality"},
    };
    for (const auto& c : cases) {
        std::string joined;
        for (const char* a : c.args)
            joined += std::string(a) + " ";
        SCOPED_TRACE(joined);
        RenderOptions o;
        std::string error;
        EXPECT_FALSE(Parse(c.args, &o, &error));
        EXPECT_EQ(error.rfind(std::string("velkor-render: ") + c.option + ":", 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(RenderOptions, SettingsThenKeysAndCommandsInOrder)
{
    RenderOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--rotor", "30", "--speed", "10", "--hide", "housing,exhaust", "--intake-alpha", "0.5",
                       "--strokes", "--keys", "Up,Q", "--command", "ID_SPEED_UP", "--command", "32777", "--out",
                       "a.png", "--width", "320", "--height", "200", "--frames", "3"},
                      &o, &error))
        << error;
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 200);
    EXPECT_EQ(o.frames, 3);
    EXPECT_EQ(o.out, "a.png");

    auto vs = NewViewState();
    ApplyRenderOptions(o, *vs);
    EXPECT_EQ(vs->m_rotorAngle, 30.0f);
    EXPECT_FLOAT_EQ(vs->m_speed, 10.0f + 0.3f + 3.0f);  // Up, then ID_SPEED_UP
    EXPECT_EQ(vs->m_showHousing, 1);                    // hidden, then shown again by 32777
    EXPECT_EQ(vs->m_showExhaust, 0);
    EXPECT_EQ(vs->m_showStrokes, 1);
    EXPECT_EQ(vs->m_housingAlpha, 0.5f);  // Q looks only at the housing, which was 1: all to 0.5
    EXPECT_EQ(vs->m_exhaustAlpha, 0.5f);
    EXPECT_EQ(vs->m_viewYaw, 295.0f);  // a key press clamps the camera
}

TEST(RenderOptions, AReferenceIsAnOutputOfItsOwn)
{
    RenderOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--no-overlay", "--reference", "golden.png", "--diff", "mask.png"}, &o, &error)) << error;
    EXPECT_TRUE(o.noOverlay);
    EXPECT_EQ(o.reference, "golden.png");
    EXPECT_EQ(o.diff, "mask.png");
    EXPECT_TRUE(o.out.empty());
    EXPECT_TRUE(o.outPattern.empty());

    RenderOptions defaults;
    ASSERT_TRUE(Parse({"--out", "a.png"}, &defaults, &error)) << error;
    EXPECT_FALSE(defaults.noOverlay);  // the overlay is drawn unless left out
}

TEST(RenderOptions, ACommandTheWindowDisablesIsNotCarriedOut)
{
    // Accelerator mode disables the speed steps; after ID_MODE_FIXED they work again. Each refusal
    // is one line naming the command.
    const struct {
        const char* name;
        std::vector<const char*> args;
        float speed;
        std::vector<std::string> notes;
    } cases[] = {
        {"fixed mode: the step is taken", {"--command", "ID_SPEED_UP"}, 3.0f, {}},
        {"accelerator mode: up refused, then fixed",
         {"--accel", "--command", "ID_SPEED_UP", "--command", "ID_MODE_FIXED"},
         0.0f,
         {"velkor-render: --command ID_SPEED_UP: disabled in the present state, as in the window; not carried out"}},
        {"accelerator mode: down refused, fixed, up taken",
         {"--accel", "--speed", "9", "--command", "ID_SPEED_DOWN", "--command", "ID_MODE_FIXED", "--command",
          "ID_SPEED_UP"},
         12.0f,
         {"velkor-render: --command ID_SPEED_DOWN: disabled in the present state, as in the window; not carried out"}},
        {"a mode switch by command decides for the commands after it",
         {"--command", "ID_MODE_ACCEL", "--command", "ID_SPEED_UP", "--command", "ID_SPEED_UP"},
         0.0f,
         {"velkor-render: --command ID_SPEED_UP: disabled in the present state, as in the window; not carried out",
          "velkor-render: --command ID_SPEED_UP: disabled in the present state, as in the window; not carried out"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderOptions o;
        std::string error;
        std::vector<const char*> args = c.args;
        args.insert(args.end(), {"--out", "a.png"});
        ASSERT_TRUE(Parse(args, &o, &error)) << error;
        const std::unique_ptr<ViewState> vs = NewViewState();
        EXPECT_EQ(ApplyRenderOptions(o, *vs), c.notes);
        EXPECT_EQ(vs->m_speed, c.speed);
    }
}

TEST(RenderOptions, FrameFileNames)
{
    const struct {
        const char* pattern;
        int index;
        const char* want;
    } cases[] = {
        {"frame%04d.png", 7, "frame0007.png"}, {"f%d.png", 123, "f123.png"}, {"%3d.png", 5, "  5.png"},
        {"100%%-%02d.png", 3, "100%-03.png"},  {"f%04d.png", 12345, "f12345.png"},
    };
    for (const auto& c : cases) {
        RenderOptions o;
        std::string error;
        EXPECT_TRUE(Parse({"--out-pattern", c.pattern}, &o, &error)) << c.pattern << ": " << error;
        EXPECT_EQ(FrameFileName(c.pattern, c.index), c.want);
    }
}

TEST(RenderOptions, MeasurementsAndAnimationsAreOutputsOfTheirOwn)
{
    const struct {
        const char* name;
        std::vector<const char*> args;
        bool report;
        const char* plot;
        int quality;
        bool animation;
    } cases[] = {
        {"report alone", {"--report"}, true, "", -1, false},
        {"plot alone", {"--plot", "p.png"}, false, "p.png", -1, false},
        {"both with a still", {"--report", "--plot", "p.png", "--out", "a.png"}, true, "p.png", -1, false},
        {"lossless animation", {"--out", "a.webp", "--frames", "4"}, false, "", -1, true},
        {"lossy animation, upper-case name", {"--out", "A.WebP", "--quality", "0"}, false, "", 0, true},
        {"quality 100", {"--quality", "100", "--out", "a.webp"}, false, "", 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RenderOptions o;
        std::string error;
        ASSERT_TRUE(Parse(c.args, &o, &error)) << error;
        EXPECT_EQ(o.report, c.report);
        EXPECT_EQ(o.plot, c.plot);
        EXPECT_EQ(o.quality, c.quality);
        EXPECT_EQ(IsAnimationName(o.out), c.animation);
    }
    EXPECT_FALSE(IsAnimationName("webp"));
    EXPECT_FALSE(IsAnimationName("a.webp.png"));
}
