// The still frame on the null backend with the GL call recorder: a paint that would draw the frame
// the window already shows only takes the frame step; anything that may change the picture draws
// the next paint; and the frames and states with the shortcut are those without it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/command_ids.h"
#include "platform/win_types.h"
#include "render/port_flow.h"
#include "tests/app/app_fixture.h"
#include "tests/support/gl_recorder.h"

namespace {
// FNV-1a over the recorded calls' names and arguments: two frames with the same hash made the
// same calls (a full copy of a stroke frame's calls would make the test slow).
std::uint64_t HashOfCalls()
{
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i)
            h = (h ^ bytes[i]) * 1099511628211ull;
    };
    for (const GLCall& call : gl_recorder::Calls()) {
        mix(call.name.data(), call.name.size());
        mix(call.args.data(), call.args.size() * sizeof(double));
    }
    return h;
}

class StillFrame : public AppFixture {
protected:
    // Starts with a surface that keeps its frames (or cannot tell) and lets the first paint come.
    void StartKeeping(bool keeps)
    {
        ASSERT_TRUE(Start());
        backend.View()->surface.keepsFrames = keeps;
        backend.PumpMessages();
    }
    ViewState& State() { return View()->State(); }
    // One tick and its paint: the GL calls and the log lines it gave.
    struct Paint {
        std::size_t glCalls = 0;
        std::uint64_t gl = 0;  // a hash of every GL call with its arguments, in order
        std::vector<std::string> log;
        bool Drew() const { return glCalls != 0; }
    };
    Paint Tick()
    {
        gl_recorder::Clear();
        const std::size_t from = LogSize();
        backend.FireTimers();
        backend.PumpMessages();
        return {gl_recorder::Calls().size(), HashOfCalls(), LinesFrom(from)};
    }
    // Which of `n` ticks drew, as "x" (drawn) and "." (stepped only).
    std::string Ticks(int n)
    {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += Tick().Drew() ? 'x' : '.';
        return out;
    }
};

// The state as a comparable text: every field a frame or the overlay reads, and the overlay's text.
std::string Describe(const ViewState& vs)
{
    char line[512];
    std::snprintf(line, sizeof line,
                  "rotor %.9g shaft %.9g speed %.9g yaw %.9g pitch %.9g dist %.9g pan %.9g text [%s]", vs.m_rotorAngle,
                  vs.m_shaftAngle, vs.m_speed, vs.m_viewYaw, vs.m_viewPitch, vs.m_viewDistance, vs.m_viewPanX,
                  vs.m_speedText);
    return line;
}
}  // namespace

TEST_F(StillFrame, AStillEngineIsDrawnUntilItsPictureSettlesThenOnlyStepped)
{
    const struct {
        const char* name;
        std::function<void(ViewState&)> set;
        const char* ticks;
    } cases[] = {
        // A settled view stays settled; a change draws once. With the stroke display on, the
        // spray's stored alpha moves after the first frame, so the second differs too.
        {"nothing changed", [](ViewState&) {}, "....."},
        {"stroke display", [](ViewState& vs) { vs.m_showStrokes = 1; }, "xx..."},
        {"tachometer, translucent",
         [](ViewState& vs) {
             vs.m_accelMode = 1;
             vs.m_housingAlpha = 0.5f;
         },
         "x...."},
        {"turning", [](ViewState& vs) { vs.m_speed = 3.0f; }, "xxxxx"},
        {"spinning",
         [](ViewState& vs) {
             vs.m_spinDir = 1;
             vs.m_spinStep = 2.0f;
         },
         "xxxxx"},
        // The spin's wrap brings the unclamped default yaw (-65) to 295 in the first frame.
        {"spin on with step 0",
         [](ViewState& vs) {
             vs.m_spinDir = 1;
             vs.m_spinStep = 0.0f;
         },
         "xx..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        IntakeSprayMaterial.diffuse[3] = 0.9f;  // as at the start of a run
        StartKeeping(true);
        Ticks(2);  // the defaults settled
        c.set(State());
        EXPECT_EQ(Ticks(5), c.ticks);
    }
}

TEST_F(StillFrame, AStillPaintMakesNoGLCallAndNoSwapButTakesTheFrameStep)
{
    StartKeeping(true);
    Ticks(2);
    const Paint still = Tick();
    EXPECT_EQ(still.glCalls, 0u);
    for (const std::string& line : still.log) {
        EXPECT_EQ(line.find("SwapBuffers"), std::string::npos) << line;
        EXPECT_EQ(line.find("wglMakeCurrent"), std::string::npos) << line;
        EXPECT_EQ(line.find("TextOut"), std::string::npos) << line;
    }
    EXPECT_NE(std::find(still.log.begin(), still.log.end(), "WM_PAINT view"), still.log.end());
}

TEST_F(StillFrame, AnythingThatMayChangeThePictureDrawsTheNextPaint)
{
    const struct {
        const char* name;
        std::function<void()> act;
    } cases[] = {
        {"a key without an action", [this] { backend.PressKey('Q'); }},
        {"a mouse move without a button", [this] { backend.MoveMouse(0, 10, 10); }},
        {"a command that changes nothing", [this] { Frame()->SendMessage(WM_COMMAND, ID_ENGINE_STOP); }},
        {"a resize to the same size", [this] { backend.ResizeView(700, 542); }},
        {"the frame lost on the screen", [this] { backend.View()->surface.frameShown = false; }},
        {"a state change outside input", [this] { State().m_housingAlpha = 0.6f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        StartKeeping(true);
        backend.ResizeView(700, 542);
        Ticks(2);
        ASSERT_EQ(Ticks(1), ".");
        c.act();
        EXPECT_EQ(Ticks(3), "x..");
    }
}

TEST_F(StillFrame, AFrameShownAgainIsTheLastFrameDrawnWithoutAStep)
{
    // A window that needs its last frame again (at its new size) gets that very frame, calls,
    // swap and overlay alike, even where the first drawing moved the spray's stored alpha; the
    // engine does not move until the next paint of the view's own.
    StartKeeping(false);
    State().m_showStrokes = 1;
    State().m_speed = 3.0f;
    State().m_rotorAngle = 40.0f;
    IntakeSprayMaterial.diffuse[3] = 0.9f;
    const Paint drawn = Tick();
    const std::string after = Describe(State());
    backend.View()->surface.showsAgain = true;
    const Paint again = Tick();
    EXPECT_TRUE(again.Drew());
    EXPECT_EQ(again.gl, drawn.gl);
    EXPECT_EQ(again.log, drawn.log);
    EXPECT_EQ(Describe(State()), after);
    backend.View()->surface.showsAgain = false;
    const Paint next = Tick();
    EXPECT_NE(next.gl, drawn.gl);
    EXPECT_FLOAT_EQ(State().m_rotorAngle, 46.0f);
}

TEST_F(StillFrame, ASurfaceThatCannotTellIsDrawnEveryPaint)
{
    StartKeeping(false);
    EXPECT_EQ(Ticks(4), "xxxx");
}

TEST_F(StillFrame, PicturesAndStatesAreThoseOfDrawingEveryFrame)
{
    // The shortcut holds only if a frame drawn again from a settled state is the frame on the
    // screen: drawn every time, the settled frames are identical call for call (overlay included),
    // and the states the skipped paints leave are those the drawn ones leave.
    // clang-format off
    const std::function<void(ViewState&)> views[] = {
        [](ViewState&) {},
        [](ViewState& vs) { vs.m_showStrokes = 1; vs.m_rotorAngle = 30.0f; },
        [](ViewState& vs) { vs.m_accelMode = 1; vs.m_gaugeHighlight = 1; vs.m_housingAlpha = 0.3f; },
        [](ViewState& vs) { vs.m_showAngles = 1; vs.m_rotorAngle = 359.0f; vs.m_spinDir = -1; },
    };
    // clang-format on
    for (std::size_t v = 0; v < std::size(views); ++v) {
        SCOPED_TRACE("view " + std::to_string(v));
        TearDown();
        SetUp();
        IntakeSprayMaterial.diffuse[3] = 0.9f;
        StartKeeping(false);
        views[v](State());
        backend.ResizeView(700, 542);  // both runs draw their first tick
        std::vector<Paint> drawn;
        std::vector<std::string> drawnStates;
        for (int i = 0; i < 5; ++i) {
            drawn.push_back(Tick());
            drawnStates.push_back(Describe(State()));
        }
        for (int i = 3; i < 5; ++i) {
            EXPECT_EQ(drawn[static_cast<std::size_t>(i)].glCalls, drawn[2].glCalls) << "frame " << i;
            EXPECT_EQ(drawn[static_cast<std::size_t>(i)].gl, drawn[2].gl) << "frame " << i;
            EXPECT_EQ(drawn[static_cast<std::size_t>(i)].log, drawn[2].log) << "frame " << i;
        }

        // The same view again, now on a surface that keeps its frames.
        TearDown();
        SetUp();
        IntakeSprayMaterial.diffuse[3] = 0.9f;
        StartKeeping(true);
        views[v](State());
        backend.ResizeView(700, 542);
        Paint lastDrawn;
        for (int i = 0; i < 5; ++i) {
            Paint p = Tick();
            if (p.Drew())
                lastDrawn = p;
            EXPECT_EQ(Describe(State()), drawnStates[static_cast<std::size_t>(i)]) << "paint " << i;
        }
        // What stays on the screen is the settled frame.
        EXPECT_EQ(lastDrawn.glCalls, drawn[2].glCalls);
        EXPECT_EQ(lastDrawn.gl, drawn[2].gl);
    }
}

TEST_F(StillFrame, ADrawingMemoryThatMovedDrawsTheNextPaint)
{
    StartKeeping(true);
    State().m_showStrokes = 1;
    Ticks(3);
    ASSERT_EQ(Ticks(1), ".");
    // The view state alike, the spray's stored alpha not: drawn, and drawn once more, since that
    // frame puts the alpha back to 0.7.
    IntakeSprayMaterial.diffuse[3] = 0.9f;
    EXPECT_EQ(Ticks(3), "xx.");
}
