// The ideal cycle. The phases are laid out from the intake's close round one cycle, so the
// exhaust may open on either side of the curve's end; each point of the drawn loop takes the
// pressure law of the phase it lies in, which gives the constant-volume jumps their two sides. The
// work is integrated in closed form, phase by phase.
#include "analysis/ideal_cycle.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "analysis/rotor_kinematics.h"

namespace {
constexpr double kCycle = kCycleShaftDegrees;

double Wrap(double shaft) { return std::fmod(std::fmod(shaft, kCycle) + kCycle, kCycle); }

enum class Phase { Compression, Expansion, AtIntakePressure };

struct Laid {
    double closes, fires, opens;  // from `closes`, each within one cycle after it
    Phase PhaseOf(double shaft) const
    {
        const double a = closes + Wrap(shaft - closes);
        if (a < fires)
            return Phase::Compression;
        if (a < opens)
            return Phase::Expansion;
        return Phase::AtIntakePressure;
    }
};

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
    c.meanEffectivePressure = c.work / displacement;
    c.efficiency = c.work / c.heatAdded;
    c.fuelConversionEfficiency = c.work / c.heatAtFiring;
    const bool finite = Finite({c.compressionPressure, c.peakPressure, c.blowdownPressure, c.heatAtFiring,
                                c.wallHeatCompression, c.wallHeatExpansion, c.heatAdded, c.work,
                                c.meanEffectivePressure, c.efficiency, c.fuelConversionEfficiency}) &&
                        std::all_of(c.pressure.begin(), c.pressure.end(), [](double p) { return std::isfinite(p); });
    if (!(c.heatAtFiring >= std::numeric_limits<double>::min()))
        return Fail("the heat comes to " + Figure(c.heatAtFiring) + " bar x model units cubed, below the smallest "
                    "normal double (" + Figure(std::numeric_limits<double>::min()) + "): too small to work with");
    if (!finite)
        return Fail("the heat drives the pressure past what a double holds");
    // What the ports alone give can outweigh a small heat: such a cycle does no work worth the name.
    if (!(c.work > 0 && c.efficiency > 0 && c.efficiency < 1)) {
        const double least = -ports / ((kAirGamma - 1) * expansionShape / fired);
        return Fail("the heat is too small to make up for what the ports lose: the cycle does work only above " +
                    Figure(least) + " bar x model units cubed a charge (here " + Figure(c.heatAtFiring) + ")");
    }
    return c;
}

double OttoEfficiency(double compressionRatio, double gamma) { return 1 - std::pow(compressionRatio, 1 - gamma); }
