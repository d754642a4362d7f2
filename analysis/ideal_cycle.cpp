// The ideal cycle. The phases are laid out from the intake's close round one cycle, so the
// exhaust may open on either side of the curve's end; each trapezoid takes the pressure law of the
// phase it lies in at both its ends, which gives the constant-volume jumps their two sides.
#include "analysis/ideal_cycle.h"

#include <algorithm>
#include <cmath>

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
    c.blowdownPressure = c.peakPressure * std::pow(fired / volumeAt(laid.opens), s.exponent);
    const auto pressure = [&](Phase phase, double volume) {
        switch (phase) {
        case Phase::Compression: return c.compressionPressure * std::pow(fired / volume, s.exponent);
        case Phase::Expansion: return c.peakPressure * std::pow(fired / volume, s.exponent);
        case Phase::AtIntakePressure: break;
        }
        return s.intakePressure;
    };

    // The whole degrees and the events, from the intake's close round one cycle.
    std::vector<double> path;
    for (int d = 0; d < kCycle; ++d)
        path.push_back(laid.closes + Wrap(d - laid.closes));
    path.insert(path.end(), {laid.closes, laid.fires, laid.opens, laid.closes + kCycle});
    std::sort(path.begin(), path.end());
    path.erase(std::unique(path.begin(), path.end()), path.end());
    double work[3] = {};  // per phase
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const double v0 = volumeAt(Wrap(path[i])), v1 = volumeAt(Wrap(path[i + 1]));
        const Phase phase = laid.PhaseOf((path[i] + path[i + 1]) / 2);
        work[static_cast<int>(phase)] += (pressure(phase, v0) + pressure(phase, v1)) / 2 * (v1 - v0);
    }
    c.work = work[0] + work[1] + work[2];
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
    const double wallShare = (kAirGamma - s.exponent) / (kAirGamma - 1);
    c.wallHeatCompression = wallShare * work[static_cast<int>(Phase::Compression)];
    c.wallHeatExpansion = wallShare * work[static_cast<int>(Phase::Expansion)];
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
    if (!finite)
        return Fail("the heat drives the pressure past what a double holds");
    return c;
}

double OttoEfficiency(double compressionRatio, double gamma) { return 1 - std::pow(compressionRatio, 1 - gamma); }
