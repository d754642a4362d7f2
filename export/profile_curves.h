// The outlines a workshop cuts or checks: the housing's running surface, the rotor's inner
// envelope and its flank placed at a rotor angle, and the apex's path, as closed polylines in the
// cross-section's plane. Points come from the closed forms of analysis/; no file format here.
#pragma once

#include <string>
#include <vector>

#include "analysis/rotor_design.h"

// One closed outline: its points in order (the last joins the first), in millimetres.
struct ProfileCurve {
    const char* name;  // the layer or path name: RUNNING_SURFACE, APEX_PATH, INNER_ENVELOPE, ROTOR_FLANK
    std::vector<trochoid::Vec2> points;  // y along the major axis, z along the minor axis
};

// No chord between neighbouring points strays further from its curve than this, as a fraction of
// the generating radius.
constexpr double kProfileChordError = 1e-4;

// The four outlines of a design with the rotor at rotorAngle (degrees, as the scene holds it),
// every length times mmPerUnit. Each curve is sampled by halving its parameter steps until the
// curve's points at a quarter, half and three quarters of every step lie within a quarter of the
// chord error of the chord, so the points crowd where the curve bends.
std::vector<ProfileCurve> DesignProfiles(const RotorDesign& design, double rotorAngle, double mmPerUnit);
