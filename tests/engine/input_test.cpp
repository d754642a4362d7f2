// Keys and drags: speed by mode and source, alpha keys, spin keys, mode-dependent toggles and the
// drag factors, each followed by the clamp as the view's handlers do.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/commands.h"
#include "engine/input.h"

namespace {
std::unique_ptr<ViewState> Fresh()
{
    auto vs = std::make_unique<ViewState>();
    ConstructViewState(*vs);
    return vs;
}

// What a key-down message does in the view: the key action, then the clamp.
void Press(ViewState& vs, UINT vk)
{
    KeyAction(vs, vk);
    ClampCamera(vs);
}

void Move(ViewState& vs, UINT flags, int x, int y)
{
    DragAction(vs, flags, x, y);
    ClampCamera(vs);
}
}  // namespace

TEST(Keys, SpeedByModeAndSource)
{
    const struct {
        const char* name;
        int accel;
        float speed;
        UINT key;
        float want;
    } cases[] = {
        {"fixed up to the cap", 0, 69.9f, VK_UP, 70},
        {"fixed up", 0, 10, VK_UP, 10.3f},
        {"fixed down to the floor", 0, 0.2f, VK_DOWN, 0},
        {"fixed down", 0, 10, VK_DOWN, 9.7f},
        {"fixed down from 72", 0, 72, VK_DOWN, 71.7f},
        {"accel small blip at 35", 1, 35, VK_UP, 35.8f},
        {"accel large blip above 35", 1, 35.5f, VK_UP, 36.7f},
        {"accel large blip at 70", 1, 70, VK_UP, 71.2f},
        {"accel small blip above 70", 1, 71.2f, VK_UP, 72},
        {"accel cap 73", 1, 72.5f, VK_UP, 73},
        {"accel down does nothing", 1, 40, VK_DOWN, 40},
        {"X stops in fixed mode", 0, 40, 'X', 0},
        {"X stops in accel mode", 1, 40, 'X', 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = Fresh();
        vs->m_accelMode = c.accel;
        vs->m_speed = c.speed;
        Press(*vs, c.key);
        EXPECT_FLOAT_EQ(vs->m_speed, c.want);
    }
}

TEST(Keys, ThousandsOfRepeatsStayInRange)
{
    auto vs = Fresh();
    for (int i = 0; i < 10000; ++i)
        Press(*vs, VK_UP);
    EXPECT_EQ(vs->m_speed, 70.0f);
    vs->m_accelMode = 1;
    for (int i = 0; i < 10000; ++i)
        Press(*vs, VK_UP);
    EXPECT_EQ(vs->m_speed, 73.0f);
    vs->m_accelMode = 0;
    for (int i = 0; i < 10000; ++i)
        Press(*vs, VK_DOWN);
    EXPECT_EQ(vs->m_speed, 0.0f);
    for (int i = 0; i < 10000; ++i)
        Press(*vs, VK_LEFT);
    EXPECT_GE(vs->m_viewYaw, 0.0f);
    EXPECT_LE(vs->m_viewYaw, 360.0f);
}

TEST(Keys, AlphaKeys)
{
    const struct {
        UINT key;
        float ViewState::*field;
        float start, want;
    } cases[] = {
        {'D', &ViewState::m_housingAlpha, 0.32f, 0.3f}, {'F', &ViewState::m_housingAlpha, 0.98f, 1},
        {'G', &ViewState::m_intakeAlpha, 1, 0.95f},      {'H', &ViewState::m_intakeAlpha, 0.5f, 0.55f},
        {'A', &ViewState::m_exhaustAlpha, 0.3f, 0.3f},   {'S', &ViewState::m_exhaustAlpha, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.key));
        auto vs = Fresh();
        (*vs).*c.field = c.start;
        Press(*vs, c.key);
        EXPECT_FLOAT_EQ((*vs).*c.field, c.want);
    }
}

TEST(Keys, TranslucencyAndVisibility)
{
    auto vs = Fresh();
    Press(*vs, 'Q');
    EXPECT_EQ(vs->m_housingAlpha, 0.5f);
    Press(*vs, 'Q');
    EXPECT_EQ(vs->m_exhaustAlpha, 1.0f);

    vs = Fresh();
    Press(*vs, 'D');
    Press(*vs, 'Q');
    EXPECT_EQ(vs->m_housingAlpha, 1.0f);
    EXPECT_EQ(vs->m_intakeAlpha, 1.0f);

    // Z flips each of the four flags by itself.
    vs = Fresh();
    vs->m_showIntake = 0;
    Press(*vs, 'Z');
    EXPECT_EQ(vs->m_showHousing, 0);
    EXPECT_EQ(vs->m_showCenterHousing, 0);
    EXPECT_EQ(vs->m_showExhaust, 0);
    EXPECT_EQ(vs->m_showIntake, 1);

    vs = Fresh();
    Press(*vs, 'Z');
    Press(*vs, 'Q');
    EXPECT_EQ(vs->m_housingAlpha, 1.0f);
    EXPECT_EQ(vs->m_intakeAlpha, 1.0f);
}

TEST(Keys, Spin)
{
    auto vs = Fresh();
    Press(*vs, 'J');
    EXPECT_EQ(vs->m_spinDir, -1);
    EXPECT_EQ(vs->m_spinStep, 1.0f);
    for (int i = 0; i < 10; ++i)
        Press(*vs, 'P');
    EXPECT_NEAR(vs->m_spinStep, 2.0f, 1e-5f);
    Press(*vs, 'L');  // a running spin keeps its rate
    EXPECT_EQ(vs->m_spinDir, 1);
    EXPECT_NEAR(vs->m_spinStep, 2.0f, 1e-5f);
    Press(*vs, 'K');
    EXPECT_EQ(vs->m_spinDir, 0);
    EXPECT_EQ(vs->m_spinStep, 0.0f);
    Press(*vs, 'O');
    EXPECT_EQ(vs->m_spinStep, 0.0f);
    Press(*vs, 'L');
    EXPECT_EQ(vs->m_spinDir, 1);
    EXPECT_EQ(vs->m_spinStep, 1.0f);

    vs->m_spinStep = 0.5f;
    Press(*vs, 'O');
    EXPECT_EQ(vs->m_spinStep, 0.5f);
    vs->m_spinStep = 12.0f;
    Press(*vs, 'P');
    EXPECT_EQ(vs->m_spinStep, 12.0f);
    vs->m_spinStep = 11.95f;
    Press(*vs, 'P');
    EXPECT_NEAR(vs->m_spinStep, 12.05f, 1e-5f);
}

TEST(Keys, ModeDependentToggles)
{
    auto vs = Fresh();
    Press(*vs, '6');  // fixed mode: no highlight toggle
    EXPECT_EQ(vs->m_gaugeHighlight, 0);
    Press(*vs, '5');
    EXPECT_EQ(vs->m_showAngles, 1);
    Press(*vs, 'M');
    EXPECT_EQ(vs->m_accelMode, 1);
    Press(*vs, '5');  // accelerator mode: no angle toggle
    EXPECT_EQ(vs->m_showAngles, 1);
    Press(*vs, '6');
    EXPECT_EQ(vs->m_gaugeHighlight, 1);
    Press(*vs, 'C');
    EXPECT_EQ(vs->m_showStrokes, 1);
}

TEST(Keys, ZeroResetsAnglesOnlyAndKeypadIsNotADigit)
{
    auto vs = Fresh();
    vs->m_rotorAngle = 200;
    vs->m_shaftAngle = 240;
    vs->m_speed = 12;
    Press(*vs, VK_NUMPAD0);
    EXPECT_EQ(vs->m_rotorAngle, 200.0f);
    Press(*vs, '0');
    EXPECT_EQ(vs->m_rotorAngle, 0.0f);
    EXPECT_EQ(vs->m_shaftAngle, 0.0f);
    EXPECT_EQ(vs->m_speed, 12.0f);
    Press(*vs, VK_NUMPAD0 + 5);
    EXPECT_EQ(vs->m_showAngles, 0);
}

TEST(Keys, ResetLeavesYawAtMinus65UntilTheNextInput)
{
    auto vs = Fresh();
    vs->m_viewYaw = 10;
    KeyAction(*vs, 'R');
    EXPECT_EQ(vs->m_viewYaw, -65.0f);
    ClampCamera(*vs);
    EXPECT_EQ(vs->m_viewYaw, 295.0f);

    vs = Fresh();
    Press(*vs, 'W');  // an unlisted key still clamps
    EXPECT_EQ(vs->m_viewYaw, 295.0f);

    vs = Fresh();
    Move(*vs, 0, 5, 5);
    EXPECT_EQ(vs->m_viewYaw, 295.0f);

    vs = Fresh();
    vs->m_viewYaw = 0;
    Press(*vs, VK_LEFT);
    EXPECT_EQ(vs->m_viewYaw, 359.0f);
    vs->m_viewYaw = 360;
    Press(*vs, VK_RIGHT);
    EXPECT_EQ(vs->m_viewYaw, 1.0f);
}

TEST(Drag, ButtonsAndModifiers)
{
    const struct {
        const char* name;
        UINT flags;
        int dx, dy;
        float dYaw, dPitch, dDistance, dPan;
    } cases[] = {
        {"left: 10 right, 4 down", MK_LBUTTON, 10, 4, 5, 2, 0, 0},
        {"right: 10 up", MK_RBUTTON, 0, -10, 0, 0, 4, 0},
        {"right: 10 right", MK_RBUTTON, 10, 0, 0, 0, 0, 1},
        {"left with Ctrl", MK_LBUTTON | MK_CONTROL, 10, 4, 0, 0, 0, 0},
        {"left with Shift", MK_LBUTTON | MK_SHIFT, 10, 4, 0, 0, 0, 0},
        {"right with Ctrl", MK_RBUTTON | MK_CONTROL, 10, 4, 0, 0, 0, 0},
        {"both buttons", MK_LBUTTON | MK_RBUTTON, 10, 4, 0, 0, 0, 0},
        {"middle button", MK_MBUTTON, 10, 4, 0, 0, 0, 0},
        {"no button", 0, 10, 4, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = Fresh();
        vs->m_viewYaw = 100;
        Move(*vs, 0, 300, 200);
        Move(*vs, c.flags, 300 + c.dx, 200 + c.dy);
        EXPECT_FLOAT_EQ(vs->m_viewYaw, 100 + c.dYaw);
        EXPECT_FLOAT_EQ(vs->m_viewPitch, 20 + c.dPitch);
        EXPECT_FLOAT_EQ(vs->m_viewDistance, 160 + c.dDistance);
        EXPECT_FLOAT_EQ(vs->m_viewPanX, 8 + c.dPan);
        EXPECT_EQ(vs->m_lastMouseX, 300 + c.dx);
        EXPECT_EQ(vs->m_lastMouseY, 200 + c.dy);
    }
}

TEST(Drag, MillionPixelJumpComesBackOverSeveralMoves)
{
    auto vs = Fresh();
    Move(*vs, 0, 0, 0);
    Move(*vs, MK_LBUTTON, 1000000, 1000000);
    EXPECT_EQ(vs->m_viewPitch, 90.0f);
    EXPECT_GT(vs->m_viewYaw, 360.0f);  // one wrap step per move
    int moves = 0;
    while (vs->m_viewYaw > 360.0f && moves < 10000) {
        Move(*vs, 0, 1000000, 1000000);
        ++moves;
    }
    EXPECT_GT(moves, 1);
    EXPECT_LE(vs->m_viewYaw, 360.0f);
    EXPECT_GE(vs->m_viewYaw, 0.0f);
}
