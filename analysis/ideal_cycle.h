// The ideal air-standard cycle of one chamber, from its own volume curve and port events: the
// charge at intake pressure until the intake closes, polytropic compression to the firing dead
// centre, heat added there at constant volume, polytropic expansion until the exhaust opens, then
// blow-down to intake pressure, at which the exhaust and the next intake run. Pressures in bar,
// volumes in model units cubed, energies in bar x model units cubed. No GL, no toolkit.
//
// The gas is cold air (gamma 1.4). A polytropic exponent n other than gamma means heat through the
// walls: a polytropic phase that does work W takes in W (gamma - n) / (gamma - 1), so below gamma
// the expansion takes heat in and the compression gives heat off. The efficiency counts all the
// heat taken in, so it never passes what the heat's temperatures allow.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"

// Cold air's ratio of specific heats: turns the heat added at constant volume into the pressure
// rise, Q = (p after - p before) V / (gamma - 1).
constexpr double kAirGamma = 1.4;

// The settings' ranges, named once: the command line checks them and states them in its help.
constexpr double kMinIntakePressure = 0.01;  // bar
constexpr double kMaxIntakePressure = 100;
constexpr double kMinPolytropicExponent = 1.0;  // isothermal
constexpr double kMaxPolytropicExponent = 2.0;
// A pressure-rise ratio above 1 and at most kMaxPressureRise, or a heat above 0 that gives such a
// rise (checked when the cycle is run): a thousandfold rise at firing is far past any engine's, and
// keeps every pressure, work and plot axis within reach.
constexpr double kMaxPressureRise = 1000;

struct CycleSettings {
    double intakePressure = 1.0;  // bar
    double exponent = 1.35;       // of both the compression and the expansion
    // The heat added at the firing dead centre: as the ratio of the pressure after it to the
    // pressure before it, unless `heat` (bar x model units cubed per charge) is given.
    double pressureRise = 3.0;
    std::optional<double> heat;
};

// Where the cycle's phases change, in shaft degrees of the chamber's cycle (0 to 1080; taken round
// the cycle, in the order intake closes, fires, exhaust opens).
struct CycleEvents {
    double intakeCloses, firing, exhaustOpens;
};

// One point of the loop in the pressure-volume plane.
struct LoopPoint {
    double shaftAngle, volume, pressure;
};

struct IdealCycle {
    std::vector<double> pressure;  // at every shaft degree 0 to 1080; at an event's degree, after it
    // The integral of p dV over each shaft degree d to d + 1 (1,080 of them), in closed form like
    // the work: their sum is the work up to rounding, however small the work is beside the strokes'.
    std::vector<double> degreeWork;
    // The loop the integral runs round: from the intake's close through the whole degrees and the
    // events (each with the pressure on both its sides) back to it a cycle later.
    std::vector<LoopPoint> loop;
    double compressionPressure;       // at the firing dead centre, before the heat
    double peakPressure;              // after it
    double blowdownPressure;          // when the exhaust opens, before the blow-down
    double heatAtFiring;              // added at the firing dead centre, per charge
    double wallHeatCompression;       // taken in through the walls while compressed (negative: given off)
    double wallHeatExpansion;         // taken in through the walls while expanding
    double heatAdded;                 // all the heat taken in: at firing, and the wall heats above 0
    double work;                      // the loop integral of p dV: indicated work per chamber cycle
    double meanEffectivePressure;     // work over the displacement (IMEP)
    double efficiency;                // work over all the heat taken in (heatAdded)
    double fuelConversionEfficiency;  // work over the heat added at firing: the fuel's heat
};

// The cycle over a volume curve given at any shaft angle (periodic over 1080 degrees). The loop
// integral of p dV is exact: each phase's pressure is a function of the volume, integrated in
// closed form between its end volumes. The loop drawn holds the whole degrees and the events, each
// event with the pressures on both its sides. Fails when the events are out of order, a pressure
// passes what a double holds, the rise at firing passes kMaxPressureRise, or the heat is too small
// to work with (below a normal double, or leaving too little work, less what the ports lose, to
// resolve beside the charge's p V: then the bound is named as a heat, or as a rise when one was given).
Result<IdealCycle> RunIdealCycle(const std::function<double(double)>& volumeAt, const CycleEvents& events,
                                 const CycleSettings& settings, double displacement);

// The ideal Otto cycle's efficiency at compression ratio epsilon: 1 - epsilon^(1 - gamma).
double OttoEfficiency(double compressionRatio, double gamma);
