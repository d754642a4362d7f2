// The view state's defaults, camera clamp, frame step and shaft derivation.
#include <gtest/gtest.h>

#include <memory>

#include "engine/view_state.h"

// Pins the exact numbers the view state's functions produce, with each table case starting from
// its own NewViewState so that nothing carries over. A case sets the fields it needs, makes the
// call and reads the result back from the same object. ClampCamera and DeriveShaftAngle are called
// directly, while AdvanceFrame stands for one frame of motion: rotor, speed decay and camera spin
// together. The angles share one rule at the top end: a value wraps only when it passes 360, so
// 360 itself stays and does not become 0.
TEST(ViewState, DefaultsOfANewView)
{
    const auto vs = NewViewState();
    EXPECT_EQ(vs->m_speed, 0.0f);
    EXPECT_EQ(vs->m_rotorAngle, 0.0f);
    EXPECT_EQ(vs->m_accelMode, 0);
    EXPECT_EQ(vs->m_viewYaw, -65.0f);  // not clamped until the first key or mouse move
    EXPECT_EQ(vs->m_viewPitch, 20.0f);
    EXPECT_EQ(vs->m_viewDistance, 160.0f);
    EXPECT_EQ(vs->m_viewPanX, 8.0f);
    EXPECT_EQ(vs->m_housingAlpha, 1.0f);
    EXPECT_EQ(vs->m_intakeAlpha, 1.0f);
    EXPECT_EQ(vs->m_exhaustAlpha, 1.0f);
    EXPECT_EQ(vs->m_showHousing, 1);
    EXPECT_EQ(vs->m_showCenterHousing, 1);
    EXPECT_EQ(vs->m_showExhaust, 1);
    EXPECT_EQ(vs->m_showIntake, 1);
    EXPECT_EQ(vs->m_showStrokes, 0);
    EXPECT_EQ(vs->m_showIntakeFlow, 1);
    EXPECT_EQ(vs->m_showExhaustFlow, 1);
    EXPECT_EQ(vs->m_spinDir, 0);
    EXPECT_EQ(vs->m_spinStep, 0.0f);
    EXPECT_EQ(vs->m_showAngles, 0);
    EXPECT_EQ(vs->m_gaugeHighlight, 0);
}

// Distance is held to 85..285 and pitch to -90..90, bounds included. Yaw is not reduced fully but
// moved by at most one turn a call: -65 + 360 = 295, while 725 - 360 = 365 is still past 360.
TEST(ViewState, ClampCamera)
{
    const struct {
        const char* name;
        float distance, pitch, yaw;
        float wantDistance, wantPitch, wantYaw;
    } cases[] = {
        {"reset yaw wraps once", 160, 20, -65, 160, 20, 295},
        {"yaw two turns out needs two calls", 160, 20, 725, 160, 20, 365},
        {"0 stays", 160, 20, 0, 160, 20, 0},
        {"360 stays", 160, 20, 360, 160, 20, 360},
        {"far distance", 300, 20, 10, 285, 20, 10},
        {"near distance", 50, 20, 10, 85, 20, 10},
        {"pitch below", 160, -100, 10, 160, -90, 10},
        {"pitch above", 160, 95, 10, 160, 90, 10},
        {"bounds themselves stay", 285, -90, 10, 285, -90, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = NewViewState();
        vs->m_viewDistance = c.distance;
        vs->m_viewPitch = c.pitch;
        vs->m_viewYaw = c.yaw;
        ClampCamera(*vs);
        EXPECT_EQ(vs->m_viewDistance, c.wantDistance);
        EXPECT_EQ(vs->m_viewPitch, c.wantPitch);
        EXPECT_EQ(vs->m_viewYaw, c.wantYaw);
    }
    // The second call finishes what the first left over: 725, then 365, then 5.
    auto vs = NewViewState();
    vs->m_viewYaw = 725;
    ClampCamera(*vs);
    ClampCamera(*vs);
    EXPECT_EQ(vs->m_viewYaw, 5.0f);
}

// The rotor moves by the speed the frame began with, and only then does the speed decay: from 0 at
// speed 36 the rotor reaches 36 and the speed drops to 34.9. Decay needs m_accelMode 1, and a
// speed exactly on a threshold takes the smaller loss of the band below it.
TEST(ViewState, AdvanceFrameRotorAndDecay)
{
    const struct {
        const char* name;
        int accel;
        float rotor, speed;
        float wantRotor, wantSpeed;
    } cases[] = {
        {"standing engine, fixed", 0, 42, 0, 42, 0},
        {"standing engine, accelerator", 1, 42, 0, 42, 0},
        {"exactly 360 stays 360", 0, 350, 10, 360, 10},
        {"past 360 wraps once", 0, 350, 11, 1, 11},
        {"fixed mode holds the speed", 0, 0, 50, 50, 50},
        {"above 35.5 loses 1.1", 1, 0, 36, 36, 34.9f},
        {"35.5 itself loses 0.7", 1, 0, 35.5f, 35.5f, 34.8f},
        {"12 itself loses 0.4", 1, 0, 12, 12, 11.6f},
        {"6.5 stays", 1, 0, 6.5f, 6.5f, 6.5f},
        {"top speed", 1, 0, 73, 73, 71.9f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = NewViewState();
        vs->m_accelMode = c.accel;
        vs->m_rotorAngle = c.rotor;
        vs->m_speed = c.speed;
        AdvanceFrame(*vs);
        // Exactly: the angles and the decay are single-precision sums with single-precision
        // constants, and the picture and the overlay show these very values.
        EXPECT_EQ(vs->m_rotorAngle, c.wantRotor);
        EXPECT_EQ(vs->m_speed, c.wantSpeed);
    }
}

// The 81 steps follow from the decay bands: 35 of 1.1 take 73 to 34.5, 33 of 0.7 take that to
// 11.4, and 13 of 0.4 end near 6.2, which is below 6.5 and so loses nothing more.
TEST(ViewState, AcceleratorSettlesAtIdle)
{
    auto vs = NewViewState();
    vs->m_accelMode = 1;
    vs->m_speed = 73;
    int frames = 0;
    float last = -1;
    // Runs until a frame leaves the speed exactly as it was; starting last at -1 lets the first
    // frame through.
    while (vs->m_speed != last) {
        last = vs->m_speed;
        AdvanceFrame(*vs);
        ++frames;
        ASSERT_LE(vs->m_rotorAngle, 360.0f);
        ASSERT_GE(vs->m_rotorAngle, 0.0f);
    }
    EXPECT_EQ(frames - 1, 81);  // the last frame changed nothing
    EXPECT_EQ(vs->m_speed, 6.20003748f) << "81 single-precision steps (double ones end at 6.19999948)";
}

// Where single and double precision part, over many steps: a rotor at 0.3 degrees a frame
// reaches 359.99762 after 1200 frames in single precision (in double it passes 360 once more and
// shows 0.0000143), and the shaft angle of rotor 0.1 is the single-precision product.
TEST(ViewState, LongRunsKeepSinglePrecision)
{
    // m_accelMode is 0 in a new view, so the speed holds at 0.3 and the rounding comes from the
    // rotor's sum alone.
    auto vs = NewViewState();
    vs->m_speed = 0.3f;
    for (int frame = 0; frame < 1200; ++frame)
        AdvanceFrame(*vs);
    EXPECT_EQ(vs->m_rotorAngle, 359.99762f);
    vs->m_rotorAngle = 0.1f;
    DeriveShaftAngle(*vs);
    EXPECT_EQ(vs->m_shaftAngle, 0.300000012f);
}

// A frame adds m_spinDir times m_spinStep to the yaw, then wraps it: 0.5 - 1 = -0.5 becomes 359.5.
// With direction 0 the yaw is not wrapped either, which keeps the default -65 until the camera is
// moved.
TEST(ViewState, SpinWrapsTheYaw)
{
    const struct {
        const char* name;
        int dir;
        float step, yaw, want;
    } cases[] = {
        {"backwards through 0", -1, 1, 0.5f, 359.5f},
        {"forwards through 360", 1, 2, 359.5f, 1.5f},
        {"onto 360 stays", 1, 1, 359, 360},
        {"no spin leaves -65", 0, 1, -65, -65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = NewViewState();
        vs->m_spinDir = c.dir;
        vs->m_spinStep = c.step;
        vs->m_viewYaw = c.yaw;
        AdvanceFrame(*vs);
        EXPECT_FLOAT_EQ(vs->m_viewYaw, c.want);
    }
}

// The shaft angle is three times the rotor angle, less whole turns until it is at most 360. 130
// gives 390 and so 30; 360 gives 1080, which needs two turns taken off and stops at 360.
TEST(ViewState, DeriveShaftAngle)
{
    const struct {
        float rotor, shaft;
    } cases[] = {{0, 0}, {100, 300}, {130, 30}, {120, 360}, {240, 360}, {360, 360}, {359, 357}, {1, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotor);
        auto vs = NewViewState();
        vs->m_rotorAngle = c.rotor;
        DeriveShaftAngle(*vs);
        EXPECT_FLOAT_EQ(vs->m_shaftAngle, c.shaft);
    }
}
