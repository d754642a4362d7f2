// The engine view's handler orders on the null backend, one event log per scenario: creation,
// resize, ticks gathered into one paint, key, mouse move, destruction, the missing atlas and a
// view without a context.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "app/res/resource_ids.h"
#include "engine/command_ids.h"
#include "platform/null/null_dc.h"
#include "render/gl_context.h"
#include "tests/app/app_fixture.h"

namespace {
using Lines = std::vector<std::string>;

// Whole lines are compared, so the text has to be the full log entry: "WM_PAINT view" is found, a
// bare "WM_PAINT" is not.
bool Contains(const Lines& lines, const std::string& text)
{
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// Matches a GL call by its bare name, without arguments, and says nothing about its place. Tests
// that care about order use front(), back() or the iterators of std::find instead.
bool Called(const std::vector<std::string>& calls, const std::string& name)
{
    return std::find(calls.begin(), calls.end(), name) != calls.end();
}
}  // namespace

using ViewEvents = AppFixture;

TEST_F(ViewEvents, CreationMakesContextStateAtlasThenTimerInThisOrder)
{
    ASSERT_TRUE(Start());
    // The comparison starts at the view's own creation, so whatever start-up logs before that does
    // not matter.
    const std::size_t create = Find("DefWindowProc view WM_CREATE");
    const Lines expected = {
        "DefWindowProc view WM_CREATE",  // the framework view's OnCreate first
        "GetDC view",
        "ChoosePixelFormat view",
        "SetPixelFormat view 1",
        "wglCreateContext view",
        "wglMakeCurrent view context",
        "wglMakeCurrent view none",
        "SetTimer view 1 50",
        "ReleaseDC view",
        "WM_SIZE view 700x600",  // laid out in the frame right after creation
    };
    const Lines got = LinesFrom(create);
    // Start-up goes on logging after these lines, so only the beginning of the log is compared.
    // The size check keeps the iterator arithmetic below within the vector.
    ASSERT_GE(got.size(), expected.size());
    EXPECT_EQ(Lines(got.begin(), got.begin() + static_cast<std::ptrdiff_t>(expected.size())), expected);

    // Between making the context current and releasing it: the fixed state, then the atlas.
    const std::size_t current = Find("wglMakeCurrent view context", create);
    // The second search starts at the entry that made the context current, so it finds the release
    // belonging to that entry and not an earlier one.
    const auto gl = GLCallsBetween(current, Find("wglMakeCurrent view none", current));
    // Must stop the test when it fails: front() on an empty vector is undefined.
    ASSERT_FALSE(gl.empty());
    EXPECT_EQ(gl.front(), "glClearColor");
    const auto blend = std::find(gl.begin(), gl.end(), "glBlendFunc");
    const auto mipmaps = std::find(gl.begin(), gl.end(), "gluBuild2DMipmaps");
    // Needed beside the order check: with no mipmap call the iterator is end(), and any
    // glBlendFunc found would still compare as earlier. A missing glBlendFunc is caught by the
    // order check itself, as end() is not less than a found position.
    EXPECT_NE(mipmaps, gl.end());
    EXPECT_LT(blend, mipmaps);
    // Nothing is drawn before the window is shown; the view's first paint comes with the update
    // right after ShowWindow, before the message loop runs.
    const Lines all = backend.Log().Lines();
    const std::size_t show = Find("ShowWindow frame 5");
    ASSERT_LT(show + 1, all.size());
    EXPECT_EQ(all[show + 1], "UpdateWindow frame");
    // The log is cut at ShowWindow: the paint has to be in the second part and must not be in the
    // first.
    EXPECT_TRUE(Contains(Lines(all.begin() + static_cast<std::ptrdiff_t>(show), all.end()), "WM_PAINT view"));
    EXPECT_FALSE(Contains(Lines(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(show)), "WM_PAINT view"));
}

TEST_F(ViewEvents, PixelFormatRequestIsFilledFieldByField)
{
    ASSERT_TRUE(Start());
    // The descriptor the surface kept from the pixel format request during Start(). The wanted
    // flags 0x25 are draw to window (0x04), support OpenGL (0x20) and double buffer (0x01), and 40
    // is the structure's size in bytes.
    const PIXELFORMATDESCRIPTOR& p = backend.View()->surface.lastRequest;
    const struct {
        const char* field;
        // The descriptor mixes BYTE, WORD and DWORD fields. Widened to unsigned they fit one
        // table, and a failing BYTE is printed as a number, not as a character.
        unsigned got, want;
        // clang-format off
    } cases[] = {
        {"nSize", p.nSize, 40}, {"nVersion", p.nVersion, 1}, {"dwFlags", p.dwFlags, 0x25},
        {"iPixelType", p.iPixelType, 0}, {"cColorBits", p.cColorBits, 24}, {"cRedBits", p.cRedBits, 0},
        {"cRedShift", p.cRedShift, 0}, {"cGreenBits", p.cGreenBits, 0}, {"cGreenShift", p.cGreenShift, 0},
        {"cBlueBits", p.cBlueBits, 0}, {"cBlueShift", p.cBlueShift, 0}, {"cAlphaBits", p.cAlphaBits, 0},
        {"cAlphaShift", p.cAlphaShift, 0}, {"cAccumBits", p.cAccumBits, 0}, {"cAccumRedBits", p.cAccumRedBits, 0},
        {"cAccumGreenBits", p.cAccumGreenBits, 0}, {"cAccumBlueBits", p.cAccumBlueBits, 0},
        {"cAccumAlphaBits", p.cAccumAlphaBits, 0}, {"cDepthBits", p.cDepthBits, 32},
        {"cStencilBits", p.cStencilBits, 0}, {"cAuxBuffers", p.cAuxBuffers, 0}, {"iLayerType", p.iLayerType, 0},
        {"bReserved", p.bReserved, 0}, {"dwLayerMask", p.dwLayerMask, 0}, {"dwVisibleMask", p.dwVisibleMask, 0},
        {"dwDamageMask", p.dwDamageMask, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(c.got, c.want);
    }
}

TEST_F(ViewEvents, ResizeSetsProjectionStoresHeightAndInvalidates)
{
    ASSERT_TRUE(Start());
    // Handles what start-up left in the queue, so that the log from `before` on holds the resize
    // alone.
    backend.PumpMessages();
    const std::size_t before = LogSize();
    backend.ResizeView(800, 600);
    const Lines expected = {
        "WM_SIZE view 800x600",
        "DefWindowProc view WM_SIZE",  // default processing first
        "GetDC view",
        "wglMakeCurrent view context",
        "wglMakeCurrent view none",
        "InvalidateRect view noerase",
        "ReleaseDC view",
    };
    // The lists must be equal to the last line, so this also shows that the resize only asks for a
    // paint: no WM_PAINT comes until the messages are pumped further down.
    EXPECT_EQ(LinesFrom(before), expected);
    EXPECT_EQ(View()->State().m_clientHeight, 600);
    // Entries 3 and 4 of the expected list are the context being made current and released, so the
    // slice holds just the GL calls of the resize. Changing the lines before them means changing
    // these offsets.
    const auto gl = GLCallsBetween(before + 3, before + 4);
    ASSERT_FALSE(gl.empty());
    EXPECT_EQ(gl.front(), "glViewport");
    EXPECT_TRUE(Called(gl, "gluPerspective"));
    // The resize's invalidation gives one paint: one extra animation step.
    View()->State().m_speed = 10.0f;
    const float rotor = View()->State().m_rotorAngle;
    backend.PumpMessages();
    // A paint adds m_speed to the rotor angle once, so 10 more means exactly one paint; two would
    // give 20.
    EXPECT_FLOAT_EQ(View()->State().m_rotorAngle, rotor + 10.0f);
}

TEST_F(ViewEvents, TicksThatGatherGiveOnePaintAndOneStep)
{
    ASSERT_TRUE(Start());
    backend.PumpMessages();
    View()->State().m_speed = 10.0f;
    // Taken before the ticks, so the check at the end can tell one step (10 more) from one step
    // per tick (30 more).
    const float rotor = View()->State().m_rotorAngle;
    const std::size_t before = LogSize();
    backend.FireTimers();
    backend.FireTimers();
    backend.FireTimers();
    backend.PumpMessages();
    Lines expected;
    // Each tick only invalidates and passes the message on. The three ticks give nine lines, and
    // the paint's nine follow once, after the last tick.
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(),
                        {"WM_TIMER view 1", "InvalidateRect view noerase", "DefWindowProc view WM_TIMER"});
    // The overlay text comes after the swap, since a swap following it would replace the text with
    // the back buffer. At speed 10 the text reads 100, right-aligned in five places, and 575 is 25
    // above the bottom of the 600 high view.
    expected.insert(expected.end(), {
                                        "WM_PAINT view",
                                        "BeginPaint view",
                                        "wglMakeCurrent view context",
                                        "SwapBuffers view",
                                        "wglMakeCurrent view none",
                                        "SetTextColor view 255,255,255",
                                        "SetBkColor view 25,25,153",
                                        "TextOut view 20,575 \"  100 rpm\"",
                                        "EndPaint view",
                                    });
    EXPECT_EQ(LinesFrom(before), expected);
    EXPECT_FLOAT_EQ(View()->State().m_rotorAngle, rotor + 10.0f);
    // The frame is drawn with the context current, and it ends with the finish.
    const std::size_t current = Find("wglMakeCurrent view context", before);
    // The entry after making the context current is SwapBuffers, so these are the frame's GL calls
    // up to the swap.
    const auto gl = GLCallsBetween(current, current + 1);
    ASSERT_FALSE(gl.empty());
    EXPECT_EQ(gl.front(), "glClear");
    EXPECT_EQ(gl.back(), "glFinish");
}

TEST_F(ViewEvents, KeyChangesStateAtOnceClampsAfterDefaultAndDoesNotInvalidate)
{
    ASSERT_TRUE(Start());
    backend.PumpMessages();
    // The rows build on each other, as the state is not reset between them: the speed stays at the
    // 0.3 of the first key, and the right arrow turns the yaw from 295 to 296. A new row has to
    // allow for what those before it left.
    const struct {
        const char* name;
        UINT vk;
        float speed, yaw;
    } cases[] = {
        {"up arrow", VK_UP, 0.3f, 295.0f},     // a yaw of -65 from the reset wraps at the first key
        {"unlisted key", 0x59, 0.3f, 295.0f},  // Y: nothing, but the message still passes
        {"right arrow", VK_RIGHT, 0.3f, 296.0f},
        {"keypad 0 is not the digit 0", VK_NUMPAD0, 0.3f, 296.0f},
    };
    // A mark for the check at the end: with the speed at 0.3 after the first key, a single paint
    // would move the angle to 100.3.
    View()->State().m_rotorAngle = 100.0f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = LogSize();
        backend.PressKey(c.vk);
        backend.PumpMessages();
        char line[40];
        std::snprintf(line, sizeof line, "WM_KEYDOWN view 0x%02X", c.vk);
        // Equality, not containment: an InvalidateRect or a paint after the key would add a line
        // and fail here.
        EXPECT_EQ(LinesFrom(before), (Lines{line, "DefWindowProc view WM_KEYDOWN"}));
        EXPECT_FLOAT_EQ(View()->State().m_speed, c.speed);
        EXPECT_FLOAT_EQ(View()->State().m_viewYaw, c.yaw);
    }
    EXPECT_FLOAT_EQ(View()->State().m_rotorAngle, 100.0f);  // no paint happened
}

TEST_F(ViewEvents, MouseMoveDragsThenClampsThenDefaultWithoutInvalidating)
{
    ASSERT_TRUE(Start());
    backend.PumpMessages();
    // Each row moves on from the position the one before stored. From 100,100 to 110,104 the drag
    // is 10 by 4 at half a degree a pixel: yaw 295 + 5 = 300, pitch 20 + 2 = 22. The Ctrl drag of
    // 50 by 46 pixels less the 10 and 4 already taken turns nothing.
    const struct {
        const char* name;
        UINT flags;
        int x, y;
        const char* line;
        float yaw, pitch;
    } cases[] = {
        {"move without a button stores the position", 0, 100, 100, "WM_MOUSEMOVE view 0x00 100,100", -65.0f + 360.0f,
         20.0f},
        {"left drag 10 right 4 down", MK_LBUTTON, 110, 104, "WM_MOUSEMOVE view 0x01 110,104", 300.0f, 22.0f},
        {"left drag with Ctrl", MK_LBUTTON | MK_CONTROL, 150, 150, "WM_MOUSEMOVE view 0x09 150,150", 300.0f, 22.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = LogSize();
        backend.MoveMouse(c.flags, c.x, c.y);
        backend.PumpMessages();
        EXPECT_EQ(LinesFrom(before), (Lines{c.line, "DefWindowProc view WM_MOUSEMOVE"}));
        EXPECT_FLOAT_EQ(View()->State().m_viewYaw, c.yaw);
        EXPECT_FLOAT_EQ(View()->State().m_viewPitch, c.pitch);
        // The position is stored in every row, also where the view does not turn, so a later drag
        // measures from the latest point and does not jump.
        EXPECT_EQ(View()->State().m_lastMouseX, c.x);
        EXPECT_EQ(View()->State().m_lastMouseY, c.y);
    }
}

TEST_F(ViewEvents, WheelZoomsThenClampsTakesTheMessageAndDoesNotInvalidate)
{
    ASSERT_TRUE(Start());
    backend.PumpMessages();
    // Stores a known position, which the wheel must leave alone.
    backend.MoveMouse(0, 100, 100);
    backend.PumpMessages();
    View()->State().m_rotorAngle = 100.0f;
    // A notch is 120 and moves the view by 4, and the rows add up: 160 - 4 = 156, then 156 + 8 =
    // 164. A hundred notches would give 164 - 400 = -236, which the clamp holds at 85.
    const struct {
        const char* name;
        int delta;
        const char* line;
        float distance;
    } cases[] = {
        {"a notch forward", 120, "WM_MOUSEWHEEL view 0x00 120", 156.0f},
        {"two notches back", -240, "WM_MOUSEWHEEL view 0x00 -240", 164.0f},
        {"far beyond the near bound", 120 * 100, "WM_MOUSEWHEEL view 0x00 12000", 85.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = LogSize();
        // The wheel is turned at 400,300, away from the stored 100,100. Were that point stored,
        // the next drag would start with a jump.
        backend.TurnWheel(c.delta, 0, 400, 300);
        backend.PumpMessages();
        EXPECT_EQ(LinesFrom(before), (Lines{c.line}));  // handled: no default processing
        EXPECT_FLOAT_EQ(View()->State().m_viewDistance, c.distance);
        EXPECT_EQ(View()->State().m_lastMouseX, 100);
        EXPECT_EQ(View()->State().m_lastMouseY, 100);
    }
    EXPECT_FLOAT_EQ(View()->State().m_rotorAngle, 100.0f);  // no paint happened
}

TEST_F(ViewEvents, AltKeysAreSystemKeysThatTheKeyActionNeverSees)
{
    ASSERT_TRUE(Start());
    backend.PumpMessages();
    View()->State().m_speed = 12.0f;
    const UINT keys[] = {0x58, 0x5A, VK_UP, VK_LEFT, 0x43};  // X, Z, up, left, C
    for (UINT vk : keys) {
        SCOPED_TRACE(vk);
        const std::size_t before = LogSize();
        // The last argument holds Alt down, which turns the press into WM_SYSKEYDOWN.
        backend.PressKey(vk, false, false, true);
        backend.PumpMessages();
        char line[40];
        std::snprintf(line, sizeof line, "WM_SYSKEYDOWN view 0x%02X", vk);
        // The message still has to reach default processing, where Windows does its own handling
        // of Alt keys.
        EXPECT_EQ(LinesFrom(before), (Lines{line, "DefWindowProc view WM_SYSKEYDOWN"}));
    }
    EXPECT_FLOAT_EQ(View()->State().m_speed, 12.0f);
    EXPECT_EQ(View()->State().m_showHousing, 1);
    EXPECT_EQ(View()->State().m_showStrokes, 0);
    EXPECT_FLOAT_EQ(View()->State().m_viewYaw, -65.0f);  // no clamp either: the yaw of the reset stays
}

TEST_F(ViewEvents, ClosingStopsTheTimerBeforeDeletingTheContext)
{
    ASSERT_TRUE(Start());
    backend.PumpMessages();
    const std::size_t before = LogSize();
    backend.CloseFrame();
    backend.PumpMessages();
    const Lines expected = {
        "WM_CLOSE frame",
        "DefWindowProc frame WM_DESTROY",
        "DefWindowProc view WM_DESTROY",  // the framework view's OnDestroy first
        "KillTimer view 1",
        "wglDeleteContext view",
        "Destroy view",
        "Destroy frame",
        "PostQuitMessage 0",
    };
    // Stopping the timer first means no further tick for a view whose context is gone. No release
    // of the context is logged before its deletion, because each handler released it when it was
    // done.
    EXPECT_EQ(LinesFrom(before), expected);
    EXPECT_TRUE(backend.quitPosted);
    EXPECT_EQ(backend.quitCode, 0);
    EXPECT_EQ(app->m_pMainWnd, nullptr);
}

TEST_F(ViewEvents, MissingAtlasShowsTheMessageRunsTheDestroyStepsAndExitsWithOne)
{
    const std::string logFile = (scratch / "child.log").string();
    // The statement runs in a child process whose in-memory log is lost with it, so the log is
    // echoed to a file the parent reads afterwards. If Start() returned, _Exit(0) would end the
    // child with the wrong code and fail the test.
    EXPECT_EXIT(
        {
            std::FILE* out = std::fopen(logFile.c_str(), "w");
            backend.Log().SetEcho(out);
            Start(false);
            std::fputs("start-up returned\n", out);
            std::fclose(out);
            std::_Exit(0);
        },
        // One line on stderr says what failed and why; the message box below stays as it is.
        ::testing::ExitedWithCode(1), "^velkor: image\\.dat: No such file or directory\n$");
    std::ifstream in(logFile);
    Lines lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(line.find(' ') + 1));  // without the entry number
    const auto box = std::find(
        lines.begin(), lines.end(),
        "MessageBox owner=view caption=\"velkor2\" text=\"必要なファイルが見つかりません<image.dat>\" type=0");
    // Has to stop the test, since the next step goes one past `box`, which is invalid at end().
    ASSERT_NE(box, lines.end());
    // The destroy steps called directly: default processing (of the message being handled,
    // WM_CREATE), the timer stop, the deletion of the still current context; then the end.
    const Lines after(box + 1, lines.end());
    const Lines expected = {
        "DefWindowProc view WM_CREATE",
        "KillTimer view 1",
        "wglMakeCurrent view none",
        "wglDeleteContext view",
    };
    // The whole rest of the log is compared, so nothing may follow the deletion: no window is
    // destroyed and no quit message is posted.
    EXPECT_EQ(after, expected);
    EXPECT_FALSE(Contains(lines, "SetTimer view 1 50"));
    EXPECT_FALSE(Contains(lines, "ShowWindow frame 5"));
    EXPECT_FALSE(Contains(lines, "start-up returned"));
}

TEST_F(ViewEvents, WithoutAContextTimerOverlayAndCommandsRunOn)
{
    // Has to be set before Start(), because the context is created while the view handles
    // WM_CREATE.
    backend.refuseContexts = true;
    ASSERT_TRUE(Start());
    EXPECT_TRUE(Contains(backend.Log().Lines(), "wglCreateContext view failed"));
    EXPECT_EQ(View()->State().m_hGLRC, nullptr);
    // SendMessage runs the handler before it returns, so the speed can be checked without pumping.
    Frame()->SendMessage(WM_COMMAND, ID_SPEED_UP);
    EXPECT_FLOAT_EQ(View()->State().m_speed, 3.0f);
    backend.PumpMessages();
    const std::size_t before = LogSize();
    backend.FireTimers();
    backend.PumpMessages();
    const Lines got = LinesFrom(before);
    EXPECT_TRUE(Contains(got, "WM_PAINT view"));
    // The text is drawn through the paint's device context and needs no GL; speed 3 reads as 30
    // rpm.
    EXPECT_TRUE(Contains(got, "TextOut view 20,575 \"   30 rpm\""));
    EXPECT_FALSE(Contains(got, "wglMakeCurrent view context"));
}
