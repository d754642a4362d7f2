// The figures at a speed against an independent integration: the apex's path stepped along the
// running surface in small chords, timed by the rotor's turn, gives its smallest, largest and mean
// speed and the surface's length; the power and torque against each other and the shaft's speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "analysis/engine_speed.h"
#include "analysis/trochoid.h"

namespace {
// Apex 0 on the trochoid at rotor angles rho and rho + step (degrees): the chord over the time the
// rotor takes for the step at `rpm` of the shaft.
double ChordSpeed(const trochoid::Trochoid& t, double rho, double step, double rpm)
{
    const trochoid::Vec2 a = t.At(trochoid::Trochoid::ApexParameter(0, rho));
    const trochoid::Vec2 b = t.At(trochoid::Trochoid::ApexParameter(0, rho + step));
    const double seconds = step / 360.0 / (rpm / 3 / 60);
    return trochoid::Length(b - a) / seconds;
}
}  // namespace

TEST(EngineSpeed, TheApexSpeedsAreTheApexPathsOwn)
{
    const struct {
        double R, e, rpm;
    } cases[] = {{27.4, 4, 7000}, {16, 4, 1000}, {105, 15, 9000}, {50, 2, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "R " << c.R << ", e " << c.e << ", " << c.rpm << " rpm");
        const trochoid::Trochoid t(c.R, c.e);
        constexpr int kSteps = 36000;
        constexpr double kStep = 360.0 / kSteps;
        double lo = 1e300, hi = 0, sum = 0;
        for (int i = 0; i < kSteps; ++i) {
            const double v = ChordSpeed(t, i * kStep, kStep, c.rpm);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
            sum += v;
        }
        const ApexSpeeds s = ApexSlidingSpeeds(c.R, c.e, c.rpm);
        EXPECT_NEAR(s.smallest, lo, 1e-6 * lo);
        EXPECT_NEAR(s.largest, hi, 1e-6 * hi);
        EXPECT_NEAR(s.mean, sum / kSteps, 1e-6 * s.mean);
        EXPECT_NEAR(RotorTipSpeed(c.R, c.rpm), c.R * 2 * std::numbers::pi * c.rpm / 3 / 60, 1e-12 * c.R * c.rpm);
    }
}

// The running surface's length from parameter 0 to a, on either side of 0 and past whole turns,
// against the summed chords.
TEST(EngineSpeed, TheRunningSurfaceIsAsLongAsItsChords)
{
    const trochoid::Trochoid t(27.4, 4);
    for (double a : {0.3, 1.5707963, 2.0, -0.7, 3.5, 7.0, -9.0}) {
        SCOPED_TRACE(a);
        constexpr int kSteps = 200000;
        double length = 0;
        for (int i = 0; i < kSteps; ++i)
            length += trochoid::Length(t.At(a * (i + 1) / kSteps) - t.At(a * i / kSteps));
        EXPECT_NEAR(RunningSurfaceLength(27.4, 4, a), std::copysign(length, a), 1e-7 * length);
    }
}

// Power is torque times the shaft's angular speed, and a chamber cycle per rotor per shaft turn.
TEST(EngineSpeed, PowerIsTorqueTimesTheShaftsSpeed)
{
    const double work = 956.5;
    for (double rpm : {1.0, 3000.0, 7000.0}) {
        SCOPED_TRACE(rpm);
        EXPECT_NEAR(IndicatedPower(work, 2, rpm), IndicatedTorque(work, 2) * ShaftRadiansPerSecond(rpm), 1e-9 * rpm);
        // One shaft turn takes 60 / rpm seconds and brings 2 chamber cycles' work.
        EXPECT_NEAR(IndicatedPower(work, 2, rpm) * 60 / rpm, 2 * work, 1e-9);
    }
    EXPECT_NEAR(RotorRadiansPerSecond(7000) * 3, ShaftRadiansPerSecond(7000), 1e-12);
}
