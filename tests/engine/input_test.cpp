// Keys, drags and the wheel: speed by mode and source, alpha keys, spin keys, mode-dependent toggles,
// the drag factors and the wheel's notch, each followed by the clamp as the view's handlers do.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/commands.h"
#include "engine/input.h"

namespace {
// What a key-down message does in the view: the key action, then the clamp.
void Press(ViewState& vs, UINT vk)
{
    // The clamp has to come second: a key may leave the yaw outside 0 to 360, as Left does when it
    // takes 0 to -1, and the clamp brings it back to 359.
    KeyAction(vs, vk);
    ClampCamera(vs);
}

// Positions are absolute, and the drag is measured from the position the previous move stored. A
// test therefore makes one move with no button first, to fix where the drag starts.
void Move(ViewState& vs, UINT flags, int x, int y)
{
    DragAction(vs, flags, x, y);
    ClampCamera(vs);
}

// Every field a key or a command may change (the atlas and the outlines are left out: no input
// touches them, and copying a megabyte per case would make the test slow).
constexpr float ViewState::*kFloatFields[] = {
    &ViewState::m_viewDistance, &ViewState::m_viewPitch,   &ViewState::m_viewYaw,      &ViewState::m_viewPanX,
    &ViewState::m_spinStep,     &ViewState::m_rotorAngle,  &ViewState::m_shaftAngle,   &ViewState::m_speed,
    &ViewState::m_housingAlpha, &ViewState::m_intakeAlpha, &ViewState::m_exhaustAlpha,
};
// A field missing from both lists is neither copied to the second state nor compared afterwards,
// so a difference in it would go unnoticed. Add new fields that input can change to the list of
// their type.
constexpr int32_t ViewState::*kIntFields[] = {
    &ViewState::m_clientHeight,    &ViewState::m_lastMouseX,  &ViewState::m_lastMouseY,
    &ViewState::m_accelMode,       &ViewState::m_showAngles,  &ViewState::m_gaugeHighlight,
    &ViewState::m_spinDir,         &ViewState::m_showStrokes, &ViewState::m_showIntakeFlow,
    &ViewState::m_showExhaustFlow, &ViewState::m_showHousing, &ViewState::m_showCenterHousing,
    &ViewState::m_showExhaust,     &ViewState::m_showIntake,
};

// A starting state anywhere in the ranges, with the bounds and their neighbours often chosen.
void Scramble(ViewState& vs, std::mt19937& rng)
{
    // Half of the draws come from the listed values and half from the range. The range excludes
    // its upper end, so a bound such as 1.0 has to be listed to be hit reliably. Listed values may
    // lie outside the range, as -65 does for the yaw.
    auto pick = [&](std::initializer_list<float> near, float lo, float hi) {
        const std::vector<float> v(near);
        if (std::uniform_int_distribution<int>(0, 1)(rng) == 0)
            return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(rng)];
        return std::uniform_real_distribution<float>(lo, hi)(rng);
    };
    auto flag = [&] { return std::uniform_int_distribution<int32_t>(0, 1)(rng); };
    // The listed speeds sit where a step changes its behaviour: 69 + 3 passes the cap of 70, 2 - 3
    // passes the floor of 0, and 72.5 is reachable only in accelerator mode.
    vs.m_speed = pick({0.0f, 0.2f, 2.0f, 3.0f, 35.0f, 67.5f, 69.0f, 70.0f, 72.5f, 73.0f}, 0.0f, 73.0f);
    for (float ViewState::*alpha : {&ViewState::m_housingAlpha, &ViewState::m_intakeAlpha, &ViewState::m_exhaustAlpha})
        vs.*alpha = pick({0.3f, 0.32f, 0.35f, 0.5f, 0.95f, 0.98f, 1.0f}, 0.3f, 1.0f);
    vs.m_viewDistance = pick({85.0f, 160.0f, 285.0f}, 85.0f, 285.0f);
    vs.m_viewPitch = pick({-90.0f, 20.0f, 90.0f}, -90.0f, 90.0f);
    vs.m_viewYaw = pick({-65.0f, 0.0f, 360.0f}, 0.0f, 360.0f);
    vs.m_viewPanX = pick({8.0f}, -50.0f, 50.0f);
    vs.m_rotorAngle = pick({0.0f, 360.0f}, 0.0f, 360.0f);
    vs.m_shaftAngle = pick({0.0f, 360.0f}, 0.0f, 360.0f);
    vs.m_spinStep = pick({0.0f, 1.0f, 12.0f}, 0.0f, 12.0f);
    vs.m_spinDir = std::uniform_int_distribution<int32_t>(-1, 1)(rng);
    for (int32_t ViewState::*f : kIntFields)
        vs.*f = flag();
}
}  // namespace

// A key that does what a command does must leave exactly the state the command leaves.
TEST(Keys, CommandKeysEqualTheirCommands)
{
    const struct {
        UINT key;
        UINT command;
    } cases[] = {
        {'X', ID_ENGINE_STOP},
        {'C', ID_STROKE_SHOW},
        {'M', ID_MODE_TOGGLE},
        {'D', ID_HOUSING_MORE_TRANSPARENT},
        {'F', ID_HOUSING_LESS_TRANSPARENT},
        {'G', ID_INTAKE_MORE_TRANSPARENT},
        {'H', ID_INTAKE_LESS_TRANSPARENT},
        {'A', ID_EXHAUST_MORE_TRANSPARENT},
        {'S', ID_EXHAUST_LESS_TRANSPARENT},
        {'Q', ID_MODEL_TRANSLUCENT},
        {'R', ID_VIEW_RESET},
    };
    // A fixed seed repeats the same sequence of starting states on every run with the same
    // standard library, so a failure can be reproduced.
    std::mt19937 rng(11);
    auto byKey = NewViewState();
    auto byCommand = NewViewState();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<char>(c.key));
        const CommandEntry* command = FindCommand(c.command);
        ASSERT_NE(command, nullptr);
        // Differences are counted and checked once per key, so a broken key gives one failure with
        // a total instead of up to a thousand messages.
        int differing = 0;
        for (int start = 0; start < 1000; ++start) {
            Scramble(*byKey, rng);
            // Both states are reused for all starts, so every listed field has to be made equal
            // again before the key and the command act on them.
            for (float ViewState::*f : kFloatFields)
                (*byCommand).*f = (*byKey).*f;
            for (int32_t ViewState::*f : kIntFields)
                (*byCommand).*f = (*byKey).*f;
            // KeyAction is called without the clamp because the command handler does not clamp
            // either. With Press, 'R' would end at a yaw of 295 against the command's -65.
            KeyAction(*byKey, c.key);
            command->handler(*byCommand);
            bool same = true;
            // Exact comparison is intended: the key and the command start from the same bits, so
            // even a different rounding counts as a difference.
            for (float ViewState::*f : kFloatFields)
                same = same && (*byKey).*f == (*byCommand).*f;
            for (int32_t ViewState::*f : kIntFields)
                same = same && (*byKey).*f == (*byCommand).*f;
            differing += same ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << "of 1000 starting states";
    }
}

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
        auto vs = NewViewState();
        vs->m_accelMode = c.accel;
        vs->m_speed = c.speed;
        Press(*vs, c.key);
        EXPECT_FLOAT_EQ(vs->m_speed, c.want);
    }
}

TEST(Keys, ThousandsOfRepeatsStayInRange)
{
    auto vs = NewViewState();
    for (int i = 0; i < 10000; ++i)
        Press(*vs, VK_UP);
    EXPECT_EQ(vs->m_speed, 70.0f);
    // The speed stays at 70 across this switch, so the accelerator presses start from the fixed
    // mode's cap and have to climb past it.
    vs->m_accelMode = 1;
    for (int i = 0; i < 10000; ++i)
        Press(*vs, VK_UP);
    EXPECT_EQ(vs->m_speed, 73.0f);
    // Down does nothing in accelerator mode, so the mode has to return to fixed before the speed
    // can fall to 0.
    vs->m_accelMode = 0;
    for (int i = 0; i < 10000; ++i)
        Press(*vs, VK_DOWN);
    EXPECT_EQ(vs->m_speed, 0.0f);
    // Each press turns the view by one degree, so the yaw passes 0 more than 27 times and every
    // passage has to wrap.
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
        {'G', &ViewState::m_intakeAlpha, 1, 0.95f},     {'H', &ViewState::m_intakeAlpha, 0.5f, 0.55f},
        {'A', &ViewState::m_exhaustAlpha, 0.3f, 0.3f},  {'S', &ViewState::m_exhaustAlpha, 1, 1},
    };
    for (const auto& c : cases) {
        // Without the cast the trace would show the key's numeric code instead of its letter.
        SCOPED_TRACE(static_cast<char>(c.key));
        auto vs = NewViewState();
        (*vs).*c.field = c.start;
        Press(*vs, c.key);
        EXPECT_FLOAT_EQ((*vs).*c.field, c.want);
    }
}

TEST(Keys, TranslucencyAndVisibility)
{
    auto vs = NewViewState();
    Press(*vs, 'Q');
    EXPECT_EQ(vs->m_housingAlpha, 0.5f);
    Press(*vs, 'Q');
    EXPECT_EQ(vs->m_exhaustAlpha, 1.0f);

    vs = NewViewState();
    Press(*vs, 'D');
    // 'D' has moved the housing to 0.95, so this 'Q' must restore full opacity rather than set
    // 0.5.
    Press(*vs, 'Q');
    EXPECT_EQ(vs->m_housingAlpha, 1.0f);
    EXPECT_EQ(vs->m_intakeAlpha, 1.0f);

    // Z flips each of the four flags by itself.
    vs = NewViewState();
    // Starting with one flag off tells four separate flips from one common value: the intake must
    // appear while the other three vanish.
    vs->m_showIntake = 0;
    Press(*vs, 'Z');
    EXPECT_EQ(vs->m_showHousing, 0);
    EXPECT_EQ(vs->m_showCenterHousing, 0);
    EXPECT_EQ(vs->m_showExhaust, 0);
    EXPECT_EQ(vs->m_showIntake, 1);

    vs = NewViewState();
    Press(*vs, 'Z');
    // 'Z' has just hidden all four parts, and with nothing visible the toggle has to leave the
    // alphas at 1.
    Press(*vs, 'Q');
    EXPECT_EQ(vs->m_housingAlpha, 1.0f);
    EXPECT_EQ(vs->m_intakeAlpha, 1.0f);
}

TEST(Keys, Spin)
{
    auto vs = NewViewState();
    Press(*vs, 'J');
    EXPECT_EQ(vs->m_spinDir, -1);
    EXPECT_EQ(vs->m_spinStep, 1.0f);
    // Ten steps of 0.1 lead from 1 to 2. Since 0.1 has no exact float, the sum is checked with a
    // tolerance.
    for (int i = 0; i < 10; ++i)
        Press(*vs, 'P');
    EXPECT_NEAR(vs->m_spinStep, 2.0f, 1e-5f);
    Press(*vs, 'L');  // a running spin keeps its rate
    EXPECT_EQ(vs->m_spinDir, 1);
    EXPECT_NEAR(vs->m_spinStep, 2.0f, 1e-5f);
    Press(*vs, 'K');
    EXPECT_EQ(vs->m_spinDir, 0);
    EXPECT_EQ(vs->m_spinStep, 0.0f);
    // With the spin stopped the rate is 0, and 'O' must not push it below that.
    Press(*vs, 'O');
    EXPECT_EQ(vs->m_spinStep, 0.0f);
    // The rate is set to 1 only when a spin starts from rest; compare the 'L' above, which
    // reversed a running spin and kept its 2.
    Press(*vs, 'L');
    EXPECT_EQ(vs->m_spinDir, 1);
    EXPECT_EQ(vs->m_spinStep, 1.0f);

    vs->m_spinStep = 0.5f;
    Press(*vs, 'O');
    EXPECT_EQ(vs->m_spinStep, 0.5f);
    vs->m_spinStep = 12.0f;
    Press(*vs, 'P');
    EXPECT_EQ(vs->m_spinStep, 12.0f);
    // The bound is tested before the step, not on the result: 11.95 is still below 12, so a full
    // 0.1 is added and the rate ends at 12.05. The clamp that follows does not cut it back.
    vs->m_spinStep = 11.95f;
    Press(*vs, 'P');
    EXPECT_NEAR(vs->m_spinStep, 12.05f, 1e-5f);
}

TEST(Keys, ModeDependentToggles)
{
    auto vs = NewViewState();
    Press(*vs, '6');  // fixed mode: no highlight toggle
    EXPECT_EQ(vs->m_gaugeHighlight, 0);
    Press(*vs, '5');
    EXPECT_EQ(vs->m_showAngles, 1);
    Press(*vs, 'M');
    EXPECT_EQ(vs->m_accelMode, 1);
    // The flag was set in fixed mode and has to survive the change of mode: '5' is ignored now, so
    // the flag is neither flipped nor cleared.
    Press(*vs, '5');  // accelerator mode: no angle toggle
    EXPECT_EQ(vs->m_showAngles, 1);
    Press(*vs, '6');
    EXPECT_EQ(vs->m_gaugeHighlight, 1);
    Press(*vs, 'C');
    EXPECT_EQ(vs->m_showStrokes, 1);
}

TEST(Keys, ZeroResetsAnglesOnlyAndKeypadIsNotADigit)
{
    auto vs = NewViewState();
    vs->m_rotorAngle = 200;
    vs->m_shaftAngle = 240;
    vs->m_speed = 12;
    // The keypad keys have virtual-key codes of their own, different from those of the digit row,
    // so they must not act as '0' or '5'.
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
    auto vs = NewViewState();
    vs->m_viewYaw = 10;
    // The key action is called without the clamp to see the raw -65; the separate clamp then adds
    // one turn, -65 + 360 = 295.
    KeyAction(*vs, 'R');
    EXPECT_EQ(vs->m_viewYaw, -65.0f);
    ClampCamera(*vs);
    EXPECT_EQ(vs->m_viewYaw, 295.0f);

    vs = NewViewState();
    Press(*vs, 'W');  // an unlisted key still clamps
    EXPECT_EQ(vs->m_viewYaw, 295.0f);

    vs = NewViewState();
    // No button is held, so the move itself turns nothing; the change from -65 to 295 comes from
    // the clamp alone.
    Move(*vs, 0, 5, 5);
    EXPECT_EQ(vs->m_viewYaw, 295.0f);

    vs = NewViewState();
    vs->m_viewYaw = 0;
    Press(*vs, VK_LEFT);
    EXPECT_EQ(vs->m_viewYaw, 359.0f);
    // 360 is itself an allowed value, so it is a valid start: one degree more makes 361, which
    // wraps to 1.
    vs->m_viewYaw = 360;
    Press(*vs, VK_RIGHT);
    EXPECT_EQ(vs->m_viewYaw, 1.0f);
}

// The rows pin the factors per pixel: 0.5 degrees for yaw and pitch, 0.4 for distance with upward
// movement positive, and 0.1 for pan. So 10 right and 4 down with the left button give +5 and +2.
// Any other button combination, or a modifier held, must leave the view alone.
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
        auto vs = NewViewState();
        // The default yaw of -65 would be wrapped to 295 by the first move and spoil the
        // differences; 100 lies within the range and stays put.
        vs->m_viewYaw = 100;
        Move(*vs, 0, 300, 200);
        Move(*vs, c.flags, 300 + c.dx, 200 + c.dy);
        EXPECT_FLOAT_EQ(vs->m_viewYaw, 100 + c.dYaw);
        EXPECT_FLOAT_EQ(vs->m_viewPitch, 20 + c.dPitch);
        EXPECT_FLOAT_EQ(vs->m_viewDistance, 160 + c.dDistance);
        EXPECT_FLOAT_EQ(vs->m_viewPanX, 8 + c.dPan);
        // The position is stored even when the drag is ignored, so a later drag starts from where
        // the mouse is and does not jump.
        EXPECT_EQ(vs->m_lastMouseX, 300 + c.dx);
        EXPECT_EQ(vs->m_lastMouseY, 200 + c.dy);
    }
}

TEST(Drag, MillionPixelJumpComesBackOverSeveralMoves)
{
    auto vs = NewViewState();
    Move(*vs, 0, 0, 0);
    Move(*vs, MK_LBUTTON, 1000000, 1000000);
    EXPECT_EQ(vs->m_viewPitch, 90.0f);
    EXPECT_GT(vs->m_viewYaw, 360.0f);  // one wrap step per move
    int moves = 0;
    // The jump adds 500000 degrees and each clamp takes off one turn, so about 1390 moves are
    // needed. The limit of 10000 ends the loop if the yaw ever stops falling.
    while (vs->m_viewYaw > 360.0f && moves < 10000) {
        // The position repeats and no button is held, so the drag adds nothing and only the clamp
        // changes the yaw.
        Move(*vs, 0, 1000000, 1000000);
        ++moves;
    }
    EXPECT_GT(moves, 1);
    EXPECT_LE(vs->m_viewYaw, 360.0f);
    EXPECT_GE(vs->m_viewYaw, 0.0f);
}

// Stepped settings are single-precision sums of single-precision steps, pinned exactly where
// double precision would end elsewhere: ten 0.3 steps up make 2.99999976 (3.00000012 in double)
// and ten down return to exactly 0; six alpha steps down from 1 make 0.699999928; the spin step
// stops above 12 at 12.0000095 and below 0.5 at 0.499999911.
TEST(Keys, StepsAreSinglePrecisionSums)
{
    const struct {
        const char* name;
        // The counts for 'P' and 'O' exceed what is needed: about 110 steps of 0.1 lead from 1 to
        // 12 and five lead down to 0.5. The extra presses prove that the value then stays where it
        // stopped.
        std::vector<std::pair<UINT, int>> presses;  // key, times
        float ViewState::*field;
        float want;
    } cases[] = {
        {"ten Up", {{VK_UP, 10}}, &ViewState::m_speed, 2.99999976f},
        {"ten Up, then ten Down", {{VK_UP, 10}, {VK_DOWN, 10}}, &ViewState::m_speed, 0.0f},
        {"six D", {{'D', 6}}, &ViewState::m_housingAlpha, 0.699999928f},
        {"J, then P until it stops", {{'J', 1}, {'P', 120}}, &ViewState::m_spinStep, 12.0000095f},
        {"J, then O until it stops", {{'J', 1}, {'O', 10}}, &ViewState::m_spinStep, 0.499999911f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = NewViewState();
        for (const auto& [key, times] : c.presses)
            for (int i = 0; i < times; ++i)
                Press(*vs, key);
        // EXPECT_FLOAT_EQ accepts up to 4 units in the last place, and 2.99999976 and 3.00000012
        // are closer than that, so only exact equality tells the two sums apart.
        EXPECT_EQ((*vs).*c.field, c.want);
    }
}

TEST(Wheel, ANotchMovesTheCameraAsATenPixelRightDragAndNothingElse)
{
    // The distance after one 10-pixel right drag upwards: what a notch back must match.
    auto dragged = NewViewState();
    Move(*dragged, 0, 300, 200);
    Move(*dragged, MK_RBUTTON, 300, 190);
    const float notch = dragged->m_viewDistance - 160.0f;
    // The expected distances below are built from this value, so the test stops here if the drag
    // factor is off.
    ASSERT_FLOAT_EQ(notch, 4.0f);

    // A delta of 120 is one notch and smaller deltas count in proportion: -60 moves 2 away, from
    // 160 to 162. At the bounds 86 - 4 = 82 is held at 85 and 284 + 4 = 288 at 285.
    const struct {
        const char* name;
        float from;
        std::vector<int> deltas;
        float distance;
    } cases[] = {
        {"a notch forward comes closer", 160, {120}, 160 - notch},
        {"a notch back moves away", 160, {-120}, 160 + notch},
        {"three notches forward", 160, {120, 120, 120}, 160 - 3 * notch},
        {"a fine wheel: a third of a notch three times is one notch", 160, {40, 40, 40}, 160 - notch},
        {"half a notch back", 160, {-60}, 162},
        {"the near bound holds", 86, {120}, 85},
        {"the far bound holds", 284, {-120, -120}, 285},
        {"a delta of 0 changes nothing", 160, {0}, 160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = NewViewState();
        vs->m_viewDistance = c.from;
        // Marker values for the last mouse position show that the wheel, though it moves the
        // camera like a drag, leaves the drag's starting point alone.
        vs->m_lastMouseX = 12;
        vs->m_lastMouseY = 34;
        vs->m_viewYaw = 100;
        // The clamp runs after each delta, as it would after each message, so the second notch at
        // the far bound starts from 285 and not from 288.
        for (int delta : c.deltas) {
            WheelAction(*vs, delta);  // then the clamp, as the view does
            ClampCamera(*vs);
        }
        // A third of a notch is 1.333..., which a float cannot hold exactly, so three of them are
        // compared with a whole notch within a tolerance.
        EXPECT_NEAR(vs->m_viewDistance, c.distance, 1e-4f);
        auto unchanged = NewViewState();
        EXPECT_EQ(vs->m_viewPanX, unchanged->m_viewPanX);
        EXPECT_EQ(vs->m_viewPitch, unchanged->m_viewPitch);
        EXPECT_EQ(vs->m_viewYaw, 100.0f);
        EXPECT_EQ(vs->m_lastMouseX, 12);
        EXPECT_EQ(vs->m_lastMouseY, 34);
    }
}
