// The ideal air-standard cycle: the Otto case against 1 - epsilon^(1 - gamma) on the built-in
// engine's curve and on a plain cosine curve, the pressures of each phase, the heat given either
// way, and the inputs that must be refused.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>

#include "analysis/engine_strokes.h"
#include "analysis/ideal_cycle.h"
#include "base/angles.h"

namespace {

// A chamber whose volume swings as a cosine between its largest at shaft 0 and its smallest at 270
// and 810, like the engine's: ratio 10, displacement 9000.
double CosineVolume(double shaft) { return 1000 + 4500 * (1 + std::cos(shaft * kPi / 270)); }

struct Engine {
    const char* name;
    std::function<double(double)> volume;
    DeadCentres dead;
    double displacement;
};

Engine BuiltIn()
{
    static const auto chambers = ChamberVolumes::MeasureBuiltin();
    EXPECT_TRUE(chambers) << chambers.Reason();
    const std::vector<double> curve = ChamberVolumeCurve(*chambers, 0);
    const DeadCentres d = FindDeadCentres(curve, 1);
    const double lo = *std::min_element(curve.begin(), curve.end()), hi = *std::max_element(curve.begin(), curve.end());
    return {"built-in engine", [](double shaft) { return chambers->Volume(0, shaft / 3); }, d, hi - lo};
}

Engine Cosine()
{
    std::vector<double> curve;
    for (int i = 0; i <= kCycleShaftDegrees; ++i)
        curve.push_back(CosineVolume(i));
    return {"cosine curve", CosineVolume, FindDeadCentres(curve, 1), 9000};
}

// The ports at the dead centres: the intake closes at the bottom before firing, the exhaust opens at
// the bottom after it.
CycleEvents AtDeadCentres(const DeadCentres& d)
{
    return {static_cast<double>(d.intakeBottom.shaftAngle), static_cast<double>(d.firingTop.shaftAngle),
            static_cast<double>(d.expansionBottom.shaftAngle)};
}
}  // namespace

TEST(IdealCycle, TheOttoCaseGivesTheOttoEfficiency)
{
    const struct {
        Engine engine;
        double tolerance;  // relative: the work is integrated in closed form, so only rounding is left
    } cases[] = {{BuiltIn(), 1e-9}, {Cosine(), 1e-9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.engine.name);
        CycleSettings s;
        s.exponent = kAirGamma;
        const auto cycle = RunIdealCycle(c.engine.volume, AtDeadCentres(c.engine.dead), s, c.engine.displacement);
        ASSERT_TRUE(cycle) << cycle.Reason();
        const double epsilon = CompressionRatio(c.engine.dead);
        const double otto = OttoEfficiency(epsilon, kAirGamma);
        const double difference = (cycle->efficiency - otto) / otto;
        std::printf("%s: epsilon %.4f, work / heat %.6f, 1 - epsilon^(1 - gamma) %.6f, difference %+.5f %%\n",
                    c.engine.name, epsilon, cycle->efficiency, otto, 100 * difference);
        EXPECT_LT(std::fabs(difference), c.tolerance);
    }
}

// On the engine's own port timing: the charge stays at intake pressure until the intake closes,
// then follows p V^n = const to the firing dead centre, jumps by the pressure-rise ratio there and
// expands on p V^n = const until the exhaust opens, where it drops back to intake pressure.
TEST(IdealCycle, EachPhaseFollowsItsLaw)
{
    const Engine e = BuiltIn();
    const CycleEvents events{580.95, 810, 1039.05};
    CycleSettings s;
    s.intakePressure = 1.2;
    s.exponent = 1.3;
    s.pressureRise = 3.5;
    const auto c = RunIdealCycle(e.volume, events, s, e.displacement);
    ASSERT_TRUE(c) << c.Reason();
    ASSERT_EQ(c->pressure.size(), 1081u);
    const double trapped = e.volume(580.95), fired = e.volume(810);
    EXPECT_NEAR(c->compressionPressure, 1.2 * std::pow(trapped / fired, 1.3), 1e-9);
    EXPECT_NEAR(c->peakPressure, 3.5 * c->compressionPressure, 1e-9);
    EXPECT_NEAR(c->heatAtFiring, (c->peakPressure - c->compressionPressure) * fired / (kAirGamma - 1), 1e-6);
    EXPECT_NEAR(c->blowdownPressure, c->peakPressure * std::pow(fired / e.volume(1039.05), 1.3), 1e-9);
    const struct {
        int shaft;
        double want;
    } cases[] = {
        {0, 1.2},
        {580, 1.2},
        {581, 1.2 * std::pow(trapped / e.volume(581), 1.3)},
        {700, 1.2 * std::pow(trapped / e.volume(700), 1.3)},
        {809, 1.2 * std::pow(trapped / e.volume(809), 1.3)},
        {810, c->peakPressure},  // after the heat
        {900, c->peakPressure * std::pow(fired / e.volume(900), 1.3)},
        {1040, 1.2},
        {1080, 1.2},
    };
    for (const auto& k : cases)
        EXPECT_NEAR(c->pressure[k.shaft], k.want, 1e-9 * k.want) << "shaft " << k.shaft;
    EXPECT_NEAR(c->meanEffectivePressure, c->work / e.displacement, 1e-12);
    // Below gamma the compression gives heat off through the walls and the expansion takes it in, as
    // much as (gamma - n) / (gamma - 1) of the work of each (p V^n from one end to the other).
    const double share = (kAirGamma - 1.3) / (kAirGamma - 1);
    const double compressionWork = (1.2 * trapped - c->compressionPressure * fired) / (1.3 - 1);
    const double expansionWork = (c->peakPressure * fired - c->blowdownPressure * e.volume(1039.05)) / (1.3 - 1);
    EXPECT_NEAR(c->wallHeatCompression, share * compressionWork, 1e-9 * std::fabs(share * compressionWork));
    EXPECT_NEAR(c->wallHeatExpansion, share * expansionWork, 1e-9 * share * expansionWork);
    EXPECT_NEAR(c->heatAdded, c->heatAtFiring + c->wallHeatExpansion, 1e-9 * c->heatAdded);
    EXPECT_NEAR(c->efficiency, c->work / c->heatAdded, 1e-12);
    EXPECT_GT(c->efficiency, 0.3);
    EXPECT_LT(c->efficiency, OttoEfficiency(CompressionRatio(e.dead), kAirGamma));

    // The loop runs once round from the intake's close, with both sides of the two jumps, and encloses
    // the work.
    ASSERT_GT(c->loop.size(), 1080u);
    EXPECT_EQ(c->loop.front().shaftAngle, 580.95);
    EXPECT_EQ(c->loop.back().shaftAngle, 580.95 + 1080);
    EXPECT_NEAR(c->loop.back().volume, c->loop.front().volume, 1e-9 * trapped);
    double enclosed = 0;
    int jumps = 0;
    for (size_t i = 0; i + 1 < c->loop.size(); ++i) {
        const LoopPoint &a = c->loop[i], &b = c->loop[i + 1];
        enclosed += (a.pressure + b.pressure) / 2 * (b.volume - a.volume);
        jumps += a.shaftAngle == b.shaftAngle;
    }
    EXPECT_EQ(jumps, 2);
    EXPECT_NEAR(enclosed, c->work, 1e-4 * c->work);  // the drawn loop's trapezoids, a degree apart

    // The same heat given as heat gives the same cycle; every pressure scales with the intake's.
    CycleSettings asHeat = s;
    asHeat.heat = c->heatAtFiring;
    const auto same = RunIdealCycle(e.volume, events, asHeat, e.displacement);
    ASSERT_TRUE(same) << same.Reason();
    EXPECT_NEAR(same->peakPressure, c->peakPressure, 1e-9 * c->peakPressure);
    EXPECT_NEAR(same->work, c->work, 1e-9 * c->work);
    CycleSettings doubled = s;
    doubled.intakePressure = 2.4;
    const auto twice = RunIdealCycle(e.volume, events, doubled, e.displacement);
    ASSERT_TRUE(twice) << twice.Reason();
    EXPECT_NEAR(twice->work, 2 * c->work, 1e-9 * c->work);
    EXPECT_NEAR(twice->efficiency, c->efficiency, 1e-12);
}

TEST(IdealCycle, EventsOutOfOrderAndPressuresPastADoubleAreRefused)
{
    const Engine e = Cosine();
    const double huge = std::numeric_limits<double>::max();
    const char* kOrder = "the intake must close before the firing dead centre, and the exhaust open after it";
    const char* kPastADouble = "the heat drives the pressure past what a double holds";
    const struct {
        const char* name;
        CycleEvents events;
        double pressureRise;
        std::optional<double> heat;
        const char* says;
    } cases[] = {
        {"exhaust opens before firing", {540, 810, 800}, 3, std::nullopt, kOrder},
        {"intake closes after firing", {900, 810, 1050}, 3, std::nullopt, kOrder},
        {"a pressure rise past a double", {540, 810, 1050}, huge, std::nullopt, kPastADouble},
        {"a heat past a double", {540, 810, 1050}, 3, std::numeric_limits<double>::infinity(), kPastADouble},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CycleSettings s;
        s.pressureRise = c.pressureRise;
        s.heat = c.heat;
        const auto cycle = RunIdealCycle(e.volume, c.events, s, e.displacement);
        ASSERT_FALSE(cycle);
        EXPECT_EQ(cycle.Reason(), c.says);
    }
    // Round the cycle: an exhaust that opens after the curve's end is the next cycle's start.
    CycleSettings s;
    const auto roundTheCycle = RunIdealCycle(e.volume, {540, 810, 20}, s, e.displacement);
    EXPECT_TRUE(roundTheCycle) << roundTheCycle.Reason();
}

// However small the heat, the work is its own share and what the ports alone give, each in closed
// form: with the ports at the same volume the efficiency stays the Otto one down to the least work
// the cycle resolves beside the charge's p V; a heat below that (less what the ports lose), or one
// below a normal double, is refused, a rise's bound given as a rise.
TEST(IdealCycle, ASmallHeatGivesItsOwnWorkOrIsRefused)
{
    const Engine cosine = Cosine();
    // At the bottoms the ports open and close at one volume; off them the charge is let out above the
    // pressure it was trapped at, which costs work however small the heat.
    const CycleEvents atBottoms{540, 810, 1080}, offBottoms{600, 810, 1000};
    const double epsilon = CosineVolume(540) / CosineVolume(810);
    const struct {
        const char* name;
        const Engine& engine;
        CycleEvents events;
        double pressureRise;
        std::optional<double> heat;
        const char* refusal;  // the reason, or nullptr: the Otto efficiency
    } cases[] = {
        {"the least rise a double holds",
         cosine,
         atBottoms,
         1 + std::numeric_limits<double>::epsilon(),
         {},
         "the rise is too small: the cycle's work, less what the ports lose, is resolved only above a rise of "
         "1.0000000000026457 (here 1.0000000000000002)"},
        {"the least rise resolved", cosine, atBottoms, 1.0000000000026458, {}, nullptr},
        {"a rise of 1e-10", cosine, atBottoms, 1 + 1e-10, {}, nullptr},
        {"a rise of 3", cosine, atBottoms, 3, {}, nullptr},
        {"the least normal heat", cosine, atBottoms, 3, std::numeric_limits<double>::min(),
         "the heat is too small: the cycle's work, less what the ports lose, is resolved only above 1.66143e-07 bar x "
         "model units cubed a charge (here 2.22507e-308)"},
        {"a heat just resolved", cosine, atBottoms, 3, 1.6615e-07, nullptr},
        {"a heat below a normal double", cosine, atBottoms, 3, 1e-310,
         "the heat comes to 1e-310 bar x model units cubed, below the smallest normal double (2.22507e-308): too "
         "small to work with"},
        {"the least rise with ports off the bottoms",
         cosine,
         offBottoms,
         1 + std::numeric_limits<double>::epsilon(),
         {},
         "the rise is too small: the cycle's work, less what the ports lose, is resolved only above a rise of "
         "1.0015867736009987 (here 1.0000000000000002)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CycleSettings s;
        s.exponent = kAirGamma;
        s.pressureRise = c.pressureRise;
        s.heat = c.heat;
        const auto cycle = RunIdealCycle(c.engine.volume, c.events, s, c.engine.displacement);
        ASSERT_EQ(static_cast<bool>(cycle), c.refusal == nullptr) << (cycle ? "" : cycle.Reason());
        if (c.refusal) {
            EXPECT_EQ(cycle.Reason(), c.refusal);
            continue;
        }
        EXPECT_GT(cycle->work, 0);
        EXPECT_NEAR(cycle->efficiency, OttoEfficiency(epsilon, kAirGamma), 1e-9);
    }
}

// The two efficiencies by their definitions, against the cycle worked out by hand: at n = gamma
// with the intake closing after its bottom dead centre and the exhaust opening before the next
// (compression from V1 to V2, heat at V2, expansion to V3, the rest at intake pressure p0), the work
// is [p0 V1 - pc V2 + p3 V2 - p4 V3] / (gamma - 1) + p0 (V1 - V3), all of it from the firing's heat.
// Below gamma the walls' heat flows in during the expansion: the fuel-conversion efficiency, over
// the firing's heat alone, is then the larger.
TEST(IdealCycle, BothEfficienciesFollowTheirDefinitions)
{
    const Engine e = Cosine();
    const CycleEvents events{600, 810, 1000};
    const double p0 = 1, V1 = e.volume(600), V2 = e.volume(810), V3 = e.volume(1000);
    for (double rise : {2.0, 3.0, 6.0}) {
        SCOPED_TRACE(rise);
        CycleSettings s;
        s.exponent = kAirGamma;
        s.pressureRise = rise;
        const auto c = RunIdealCycle(e.volume, events, s, e.displacement);
        ASSERT_TRUE(c) << c.Reason();
        const double pc = p0 * std::pow(V1 / V2, kAirGamma), p3 = rise * pc, p4 = p3 * std::pow(V2 / V3, kAirGamma);
        const double work = (p0 * V1 - pc * V2 + p3 * V2 - p4 * V3) / (kAirGamma - 1) + p0 * (V1 - V3);
        const double heat = (p3 - pc) * V2 / (kAirGamma - 1);
        EXPECT_NEAR(c->fuelConversionEfficiency, work / heat, 1e-4 * work / heat);
        EXPECT_DOUBLE_EQ(c->efficiency, c->fuelConversionEfficiency);
    }
    CycleSettings s;
    s.exponent = 1.3;
    const auto c = RunIdealCycle(e.volume, events, s, e.displacement);
    ASSERT_TRUE(c) << c.Reason();
    EXPECT_NEAR(c->fuelConversionEfficiency, c->work / c->heatAtFiring, 1e-12);
    EXPECT_GT(c->fuelConversionEfficiency, c->efficiency);
}
