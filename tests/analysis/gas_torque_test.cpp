// The gas torque against closed forms: on a cosine chamber, whose dV / d theta is known exactly, at a
// constant pressure (no torque on average) and in a cycle; on the built-in engine, its mean against
// the ideal cycle's work per shaft turn over 2 pi and its shape against the trochoid's own chamber,
// whose volume swings as a sine of two thirds of the shaft angle with amplitude 3 sqrt(3) e R B / 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "analysis/engine_measurement.h"
#include "analysis/gas_torque.h"
#include "assets/engine_dimensions.h"
#include "base/angles.h"

namespace {
// Largest at shaft 0, smallest at 270 and 810: dV / d theta = -3000 sin(theta pi / 270) per radian.
double CosineVolume(double shaft) { return 1000 + 4500 * (1 + std::cos(shaft * kPi / 270)); }
double CosineSlope(double shaft) { return -4500 * (180.0 / 270) * std::sin(shaft * kPi / 270); }
}  // namespace

TEST(GasTorque, EachChamberDrivesTheShaftWithPTimesItsVolumesSlope)
{
    // A pressure that is high for the first chamber's degrees 700 to 900 only, rising and falling
    // smoothly (the torque at a degree spans the degrees either side).
    std::vector<double> pressure(1081, 1.0);
    for (int d = 700; d <= 900; ++d)
        pressure[d] = 1 + 50 * std::pow(std::sin((d - 700) * kPi / 200), 2);
    // Each degree's p dV by the trapezoid: the torque is then p dV / d theta to the second order.
    const auto degreeWork = [](const std::vector<double>& p) {
        std::vector<double> w;
        for (int d = 0; d < 1080; ++d)
            w.push_back((p[d] + p[d + 1]) / 2 * (CosineVolume(d + 1) - CosineVolume(d)));
        return w;
    };
    const GasTorque t = ComputeGasTorque(degreeWork(pressure));
    ASSERT_EQ(t.chamber.size(), 1081u);
    ASSERT_EQ(t.engine.size(), 1081u);
    const int shifts[] = {0, 360, 720, 540, 900, 180};
    for (int d : {0, 45, 271, 700, 777, 810, 1000, 1080}) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(t.chamber[d], pressure[d] * CosineSlope(d), 1e-4 * 3000 * 51);
        double sum = 0;
        for (int shift : shifts) {
            const int at = ((d - shift) % 1080 + 1080) % 1080;
            sum += pressure[at] * CosineSlope(at);
        }
        EXPECT_NEAR(t.engine[d], sum, 1e-4 * 6 * 3000 * 51);
    }
    // At a constant pressure the chambers give and take the same: no torque on average.
    const GasTorque still = ComputeGasTorque(degreeWork(std::vector<double>(1081, 2.0)));
    EXPECT_NEAR(still.mean, 0, 1e-9);
}

// The mean over the cycle is the engine's work per shaft turn over 2 pi: each rotor completes one
// chamber cycle a shaft turn, so 2 W / 2 pi; within 0.5 %, as the loop integral's own trapezoids
// differ from the degrees' central differences.
TEST(GasTorque, TheBuiltInEnginesMeanIsItsWorkPerShaftTurnOverTwoPi)
{
    const auto m = MeasureBuiltinEngine();
    ASSERT_TRUE(m) << m.Reason();
    const auto volume = [&](double shaft) { return m->VolumeAt(shaft); };
    // Work far smaller than the strokes' too: there a residual of the sampled intake and exhaust
    // once put the mean 5.5 % and 33 % off.
    const struct {
        double rise, intakePressure, exponent;
    } cases[] = {
        {3.0, 1, 1.35}, {7.0, 1, 1.35}, {1.000000001, 1, 1.35}, {1.0000000000552, 1, 1.35}, {1.0000000000345, 100, 2},
    };
    for (const auto& c : cases) {
        const double rise = c.rise;
        SCOPED_TRACE(rise);
        CycleSettings s;
        s.pressureRise = rise;
        s.intakePressure = c.intakePressure;
        s.exponent = c.exponent;
        const auto cycle = RunIdealCycle(volume, m->IdealCycleEvents(), s, m->displacement);
        ASSERT_TRUE(cycle) << cycle.Reason();
        const GasTorque t = ComputeGasTorque(cycle->degreeWork);
        const double expected = kRotors * cycle->work / (2 * kPi);
        std::printf("pressure rise %.17g: mean gas torque %.6g, rotors x W / 2 pi %.6g (%+.4f %%)\n", rise, t.mean,
                    expected, 100 * (t.mean - expected) / expected);
        EXPECT_NEAR(t.mean, expected, 0.005 * expected);

        // The shape: the trochoid's chamber has dV / d theta = sqrt(3) e R B sin(2 (theta - 270) / 3)
        // per radian; the meshes' plug bores, whose mouths the apices cross near the firing dead centre,
        // move it by about 2.4 % of its peak.
        const double R = m->chambers->GeneratingRadius(), e = m->chambers->Eccentricity(), B = m->chambers->Width();
        // Beside an event the torque spans the pressures on both its sides: those degrees are left out.
        const CycleEvents ev = m->IdealCycleEvents();
        const auto besideEvent = [&](int d) {
            for (double at : {ev.intakeCloses, ev.firing, ev.exhaustOpens})
                if (std::fabs(std::remainder(d - at, 1080.0)) <= 1)
                    return true;
            return false;
        };
        double peak = 0, worst = 0;
        for (int d = 0; d < 1080; ++d) {
            if (besideEvent(d))
                continue;
            const double slope = std::sqrt(3.0) * e * R * B * std::sin(2 * (d - 270) * kPi / 180 / 3);
            peak = std::max(peak, std::fabs(t.chamber[d]));
            worst = std::max(worst, std::fabs(t.chamber[d] - cycle->pressure[d] * slope));
        }
        std::printf("  the first chamber's torque differs from the trochoid's by at most %.4f of its peak\n",
                    worst / peak);
        EXPECT_LT(worst, 0.03 * peak);
    }
}
