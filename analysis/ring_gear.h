// Whether a design's rotor can hold its ring gear: the gear's pitch radius is 3e whatever the
// design (the fixed gear's 2e, for the 2 : 3 that turns the shaft three times a rotor turn), while
// the flank's middle lies about R - 2e from the rotor centre. Header only; the drawing refuses a
// design whose gear does not fit, the design sheet marks it.
#pragma once

#include "analysis/rotor_design.h"

// Times e: the pitch radius, and how far the gear reaches from the rotor centre with its teeth
// (tips 2.9e, roots 3.1e, as the built-in 60 teeth of 11.6 and 12.4 at e = 4) and a rim behind
// the roots as thick as the teeth are deep.
constexpr double kRingGearPitch = 3.0;
constexpr double kRingGearReach = 3.3;

struct RingGearFit {
    double pitchRadius;  // 3e
    double reach;        // 3.3e
    double flankMiddle;  // the flank's middle from the rotor centre
    bool Fits() const { return reach <= flankMiddle; }
};

inline RingGearFit RingGearOf(const RotorDesign& design)
{
    const double e = design.Input().eccentricity;
    return {kRingGearPitch * e, kRingGearReach * e, design.FlankMiddle()};
}

// The smallest K = R / e whose gear fits, for a generating radius R and flank inset d: the reach
// 3.3e against the middle R - 2e - d.
constexpr double SmallestKHoldingRingGear(double generatingRadius, double flankInset)
{
    return (2 + kRingGearReach) * generatingRadius / (generatingRadius - flankInset);
}
