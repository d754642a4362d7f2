// The ideal cycle. The phases are laid out from the intake's close round one cycle, so the
// exhaust may open on either side of the curve's end; each point of the drawn loop takes the
// pressure law of the phase it lies in, which gives the constant-volume jumps their two sides. The
// work is integrated in closed form, phase by phase.
#include "analysis/ideal_cycle.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "analysis/rotor_kinematics.h"

namespace {
constexpr double kCycle = kCycleShaftDegrees;

// Brings negative angles into the cycle too: -30 becomes 1050.
double Wrap(double shaft) { return std::fmod(std::fmod(shaft, kCycle) + kCycle, kCycle); }

// The values index the work array in RunIdealCycle, so they must stay 0 to 2.
enum class Phase { Compression, Expansion, AtIntakePressure };

struct Laid {
    // The later events may pass 1080 so that plain comparisons order them: closing at 100, firing
    // at 400 and opening at 50 are laid out as 100, 400 and 1130.
    double closes, fires, opens;  // from `closes`, each within one cycle after it
    Phase PhaseOf(double shaft) const
    {
        // Puts the angle on the same axis as the events: with those numbers 20 becomes 1120, still
        // expansion, and 60 becomes 1140, past the opening. An event's own angle belongs to the
        // phase it starts.
        const double a = closes + Wrap(shaft - closes);
        if (a < fires)
            return Phase::Compression;
        if (a < opens)
            return Phase::Expansion;
        return Phase::AtIntakePressure;
    }
};

// The smallest work the cycle resolves, as a share of the charge's p V at the intake's close: the
// degrees' works, whose sum rounds to about 1e-14 of that, then come to the work within 0.1 %.
constexpr double kResolvedWork = 1e-11;

// A figure shown to six digits, and one that must show every digit it has (a rise next to 1).
std::string Shortest(double v)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

std::string Figure(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// The integral of (V0 / V)^(n - 1) d(ln V) from V0 to V0 e^x, which is the integral of p dV along
// p V^n = const from V0, over p0 V0: (1 - e^-(n-1)x) / (n - 1), and x itself at n = 1. Written with
// expm1, so that it stays exact for small x and for n near 1.
double PolytropeIntegral(double n1, double x) { return n1 == 0 ? x : -std::expm1(-n1 * x) / n1; }

bool Finite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}
}  // namespace

Result<IdealCycle> RunIdealCycle(const std::function<double(double)>& volumeAt, const CycleEvents& events,
                                 const CycleSettings& s, double displacement)
{
    Laid laid;
    laid.closes = Wrap(events.intakeCloses);
    laid.fires = laid.closes + Wrap(events.firing - laid.closes);
    laid.opens = laid.closes + Wrap(events.exhaustOpens - laid.closes);
    if (!(laid.closes < laid.fires && laid.fires < laid.opens))
        return Fail("the intake must close before the firing dead centre, and the exhaust open after it");
    const double trapped = volumeAt(laid.closes), fired = volumeAt(laid.fires);
    IdealCycle c;
    c.compressionPressure = s.intakePressure * std::pow(trapped / fired, s.exponent);
    if (s.heat) {
        c.heatAtFiring = *s.heat;
        c.peakPressure = c.compressionPressure + (kAirGamma - 1) * c.heatAtFiring / fired;
    } else {
        c.peakPressure = c.compressionPressure * s.pressureRise;
        c.heatAtFiring = (c.peakPressure - c.compressionPressure) * fired / (kAirGamma - 1);
    }
    if (!std::isfinite(c.peakPressure))
        return Fail("the heat drives the pressure past what a double holds");
    if (!(c.peakPressure <= kMaxPressureRise * c.compressionPressure))
        return Fail("the heat raises the pressure at firing " + Figure(c.peakPressure / c.compressionPressure) +
                    "-fold, past the " + Figure(kMaxPressureRise) + "-fold the cycle is worked out for");
    c.blowdownPressure = c.peakPressure * std::pow(fired / volumeAt(laid.opens), s.exponent);
    const auto pressure = [&](Phase phase, double volume) {
        switch (phase) {
        case Phase::Compression: return c.compressionPressure * std::pow(fired / volume, s.exponent);
        case Phase::Expansion: return c.peakPressure * std::pow(fired / volume, s.exponent);
        case Phase::AtIntakePressure: break;
        }
        return s.intakePressure;
    };

    // The whole degrees and the events, from the intake's close round one cycle: the loop drawn.
    std::vector<double> path;
    for (int d = 0; d < kCycle; ++d)
        path.push_back(laid.closes + Wrap(d - laid.closes));
    path.insert(path.end(), {laid.closes, laid.fires, laid.opens, laid.closes + kCycle});
    std::sort(path.begin(), path.end());
    path.erase(std::unique(path.begin(), path.end()), path.end());
    for (size_t i = 0; i < path.size(); ++i) {
        const double v = volumeAt(Wrap(path[i]));
        if (i > 0)
            c.loop.push_back({path[i], v, pressure(laid.PhaseOf((path[i - 1] + path[i]) / 2), v)});
        if (i + 1 < path.size()) {
            const double after = pressure(laid.PhaseOf((path[i] + path[i + 1]) / 2), v);
            if (c.loop.empty() || c.loop.back().pressure != after)
                c.loop.push_back({path[i], v, after});
        }
    }

    // The work in closed form: within a phase the pressure is a function of the volume alone, so
    // each phase's integral of p dV depends only on its end volumes. The heat's share is taken apart
    // from what the ports alone give (the charge let out at another volume than it was trapped at),
    // so that a small heat is not lost beside the phases' far larger works.
    const double opened = volumeAt(laid.opens);
    const double n1 = s.exponent - 1;
    const double compressionWork = s.intakePressure * trapped * PolytropeIntegral(n1, std::log(fired / trapped));
    const double expansionShape = fired * PolytropeIntegral(n1, std::log(opened / fired));  // times the pressure
    const double ports = s.intakePressure * trapped *
                         (PolytropeIntegral(n1, std::log(opened / trapped)) - std::expm1(std::log(opened / trapped)));
    // The heat's work: the pressure rise, (gamma - 1) Q / V at firing, over the whole expansion.
    c.work = (kAirGamma - 1) * c.heatAtFiring / fired * expansionShape + ports;
    const double wallShare = (kAirGamma - s.exponent) / (kAirGamma - 1);
    c.wallHeatCompression = wallShare * compressionWork;
    c.wallHeatExpansion = wallShare * c.peakPressure * expansionShape;
    c.heatAdded = c.heatAtFiring + std::max(0.0, c.wallHeatCompression) + std::max(0.0, c.wallHeatExpansion);

    c.pressure.reserve(static_cast<size_t>(kCycle) + 1);
    for (int d = 0; d <= kCycle; ++d)
        c.pressure.push_back(pressure(laid.PhaseOf(d), volumeAt(d)));
    // Each degree's p dV, split where an event falls inside it: along a polytrope from volume a to b
    // it is p(a) a times the polytrope's integral, at intake pressure p (b - a).
    const double eventsInCycle[] = {Wrap(laid.closes), Wrap(laid.fires), Wrap(laid.opens)};
    c.degreeWork.reserve(static_cast<size_t>(kCycle));
    for (int d = 0; d < kCycle; ++d) {
        std::vector<double> cuts{static_cast<double>(d), d + 1.0};
        for (double e : eventsInCycle)
            if (e > d && e < d + 1)
                cuts.push_back(e);
        std::sort(cuts.begin(), cuts.end());
        double work = 0;
        for (size_t i = 0; i + 1 < cuts.size(); ++i) {
            const Phase phase = laid.PhaseOf((cuts[i] + cuts[i + 1]) / 2);
            const double a = volumeAt(cuts[i]), b = volumeAt(cuts[i + 1]);
            work += phase == Phase::AtIntakePressure ? s.intakePressure * (b - a)
                                                     : pressure(phase, a) * a * PolytropeIntegral(n1, std::log(b / a));
        }
        c.degreeWork.push_back(work);
    }
    c.meanEffectivePressure = c.work / displacement;
    c.efficiency = c.work / c.heatAdded;
    c.fuelConversionEfficiency = c.work / c.heatAtFiring;
    const bool finite = Finite({c.compressionPressure, c.peakPressure, c.blowdownPressure, c.heatAtFiring,
                                c.wallHeatCompression, c.wallHeatExpansion, c.heatAdded, c.work,
                                c.meanEffectivePressure, c.efficiency, c.fuelConversionEfficiency}) &&
                        std::all_of(c.pressure.begin(), c.pressure.end(), [](double p) { return std::isfinite(p); }) &&
                        std::all_of(c.degreeWork.begin(), c.degreeWork.end(),
                                    [](double w) { return std::isfinite(w); });
    if (!(c.heatAtFiring >= std::numeric_limits<double>::min()))
        return Fail("the heat comes to " + Figure(c.heatAtFiring) +
                    " bar x model units cubed, below the smallest "
                    "normal double (" +
                    Figure(std::numeric_limits<double>::min()) + "): too small to work with");
    if (!finite)
        return Fail("the heat drives the pressure past what a double holds");
    // What the ports alone give can outweigh a small heat: such a cycle does no work worth the name.
    // Nor does one whose work is too small beside the charge's p V for a sum over its degrees (the
    // gas torque's mean) to come to it within rounding.
    const double leastWork = kResolvedWork * s.intakePressure * trapped;
    if (!(c.work > leastWork && c.efficiency > 0 && c.efficiency < 1)) {
        const double least = (leastWork - ports) / ((kAirGamma - 1) * expansionShape / fired);
        if (s.heat)
            return Fail("the heat is too small: the cycle's work, less what the ports lose, is resolved only above " +
                        Figure(least) + " bar x model units cubed a charge (here " + Figure(c.heatAtFiring) + ")");
        const double leastRise = 1 + least * (kAirGamma - 1) / (fired * c.compressionPressure);
        return Fail("the rise is too small: the cycle's work, less what the ports lose, is resolved only above a "
                    "rise of " +
                    Shortest(leastRise) + " (here " + Shortest(s.pressureRise) + ")");
    }
    return c;
}

// A ratio of 9 with gamma 1.4 gives about 0.585.
double OttoEfficiency(double compressionRatio, double gamma) { return 1 - std::pow(compressionRatio, 1 - gamma); }
