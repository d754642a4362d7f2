// The soak's range check must fire for every field it guards, or a clean soak proves nothing:
// each case puts one field out of its range (or makes it not finite) in an otherwise fresh state.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "tests/support/succeeded.h"
#include "tools/render/soak.h"

namespace {
// Builds fresh view states, alters them one case at a time and reads the text ViewStateFault
// returns: empty for a state within its ranges, otherwise a message that starts with the offending
// field. The first test fixes values that must pass, some of them close to the limits that the
// second test then oversteps. The last test counts what SoakInputs offers, so an input dropped
// from the list is noticed.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
}  // namespace

TEST(SoakCheck, AFreshViewAndTheResetYawPass)
{
    auto vs = NewViewState();
    EXPECT_TRUE(Succeeded(ViewStateInRange(*vs)));  // yaw -65 straight after the reset
    vs->m_viewYaw = 360.0f;
    vs->m_speed = 73.0f;
    vs->m_housingAlpha = 0.3f;
    vs->m_spinDir = -1;
    vs->m_spinStep = 12.05f;
    EXPECT_TRUE(Succeeded(ViewStateInRange(*vs)));
    vs->m_spinStep = 0.1f;  // P on a stopped spin
    EXPECT_TRUE(Succeeded(ViewStateInRange(*vs)));
}

TEST(SoakCheck, EveryGuardedFieldIsCaught)
{
    const struct {
        const char* field;
        void (*spoil)(ViewState&);
    } cases[] = {
        {"m_speed", [](ViewState& v) { v.m_speed = 73.01f; }},
        {"m_speed", [](ViewState& v) { v.m_speed = -0.0001f; }},
        {"m_speed", [](ViewState& v) { v.m_speed = kNaN; }},
        {"m_housingAlpha", [](ViewState& v) { v.m_housingAlpha = 0.29f; }},
        {"m_intakeAlpha", [](ViewState& v) { v.m_intakeAlpha = 1.001f; }},
        {"m_exhaustAlpha", [](ViewState& v) { v.m_exhaustAlpha = kInf; }},
        {"m_viewDistance", [](ViewState& v) { v.m_viewDistance = 84.9f; }},
        {"m_viewDistance", [](ViewState& v) { v.m_viewDistance = 285.1f; }},
        {"m_viewPitch", [](ViewState& v) { v.m_viewPitch = -90.5f; }},
        {"m_rotorAngle", [](ViewState& v) { v.m_rotorAngle = 360.5f; }},
        {"m_shaftAngle", [](ViewState& v) { v.m_shaftAngle = -1.0f; }},
        {"m_viewYaw", [](ViewState& v) { v.m_viewYaw = -64.0f; }},
        {"m_viewYaw", [](ViewState& v) { v.m_viewYaw = 720.0f; }},
        {"m_viewYaw", [](ViewState& v) { v.m_viewYaw = kNaN; }},
        {"m_viewPanX", [](ViewState& v) { v.m_viewPanX = -kInf; }},
        {"m_spinStep", [](ViewState& v) { v.m_spinStep = -0.1f; }},
        {"m_spinStep", [](ViewState& v) { v.m_spinStep = 12.2f; }},
        {"m_spinDir", [](ViewState& v) { v.m_spinDir = 2; }},
        {"m_accelMode", [](ViewState& v) { v.m_accelMode = 2; }},
        {"m_showAngles", [](ViewState& v) { v.m_showAngles = -1; }},
        {"m_gaugeHighlight", [](ViewState& v) { v.m_gaugeHighlight = 3; }},
        {"m_showStrokes", [](ViewState& v) { v.m_showStrokes = 2; }},
        {"m_showIntakeFlow", [](ViewState& v) { v.m_showIntakeFlow = 2; }},
        {"m_showExhaustFlow", [](ViewState& v) { v.m_showExhaustFlow = 2; }},
        {"m_showHousing", [](ViewState& v) { v.m_showHousing = 2; }},
        {"m_showCenterHousing", [](ViewState& v) { v.m_showCenterHousing = 2; }},
        {"m_showExhaust", [](ViewState& v) { v.m_showExhaust = 2; }},
        {"m_showIntake", [](ViewState& v) { v.m_showIntake = 2; }},
        {"m_speedText", [](ViewState& v) { std::fill(std::begin(v.m_speedText), std::end(v.m_speedText), 'x'); }},
        {"chamber outline 5 point 12", [](ViewState& v) { v.m_chamberFlankPts[5][12][1] = kNaN; }},
        {"chamber outline 0 point 0", [](ViewState& v) { v.m_chamberHousingPts[0][0][0] = kInf; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto vs = NewViewState();
        c.spoil(*vs);
        const Result<void> inRange = ViewStateInRange(*vs);
        ASSERT_FALSE(inRange);
        EXPECT_EQ(inRange.Reason().rfind(c.field, 0), 0u) << inRange.Reason();
    }
}

TEST(SoakCheck, InputsAreEveryCommandAndEveryKey)
{
    const auto inputs = SoakInputs();
    // Whatever is not a Command counts as a key, so the two totals together cover the whole list.
    int commands = 0, keys = 0;
    for (const SoakInput& i : inputs)
        (i.kind == SoakInput::Command ? commands : keys)++;
    EXPECT_EQ(commands, 21);  // the view's command table
    EXPECT_EQ(keys, 25);      // the 24 keys of the key action and one it ignores
}

// A soak may start from any finite yaw the command line gives (--yaw 400): the yaw may stay as far
// outside a turn as it started, and come back, but never go further out.
TEST(SoakCheck, AYawMayStayAsFarOutAsItStarted)
{
    const struct {
        float start, yaw;
        bool fault;
    } cases[] = {
        {400, 400, false}, {400, 40, false},    {400, 401, true},      {-1, -1, false}, {-1, -2, true},
        {-300, 60, false}, {1e6f, 1e6f, false}, {1e6f, 999640, false}, {0, 361, true},  {400, kNaN, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + " -> " + std::to_string(c.yaw));
        auto vs = NewViewState();
        vs->m_viewYaw = c.yaw;
        const Result<void> inRange = ViewStateInRange(*vs, c.start);
        EXPECT_EQ(static_cast<bool>(inRange), !c.fault) << (inRange ? "in range" : inRange.Reason());
    }
}
