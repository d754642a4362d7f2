// How the rotor moves, in the housing's cross-section, as the scene moves it: the rotor centre's
// path, where an apex stands, the shaft turning three times as fast as the rotor, the cycle of one
// rotor turn and the running surface the apices trace. Header only, double precision, no meshes.
// The drawing computes the same motion in single precision (render/scene.cpp,
// render/chamber_outlines.cpp); these are the definitions it follows.
#pragma once

#include <cmath>

#include "base/angles.h"

// A point or direction in the cross-section: y along the major axis, z along the minor axis,
// angles from +y towards +z.
struct PlanePoint {
    double y = 0, z = 0;
};
inline PlanePoint operator+(PlanePoint a, PlanePoint b) { return {a.y + b.y, a.z + b.z}; }
inline PlanePoint operator-(PlanePoint a, PlanePoint b) { return {a.y - b.y, a.z - b.z}; }
inline PlanePoint operator*(double s, PlanePoint a) { return {s * a.y, s * a.z}; }

// The shaft turns three times for each rotor turn (the gears' 2 : 3), in the same sense.
constexpr double ShaftAngle(double rotorAngle) { return 3 * rotorAngle; }
constexpr double RotorAngle(double shaftAngle) { return shaftAngle / 3; }
// One working cycle is one rotor turn: three shaft turns.
constexpr int kCycleShaftDegrees = 1080;

// The rotor centre at rotor angle rho (degrees): e (cos 3 rho, -sin 3 rho) about the shaft axis.
inline PlanePoint RotorCentre(double eccentricity, double rotorAngle)
{
    const double a = Radians(ShaftAngle(rotorAngle));
    return {eccentricity * std::cos(a), -eccentricity * std::sin(a)};
}

// The rotor is turned by -rho about its centre, so apex n (0, 1, 2; apex 0 on +y at rotor angle 0)
// points at 120 n - rho degrees from it.
constexpr double ApexAngle(int apex, double rotorAngle) { return 120.0 * apex - rotorAngle; }

// The running surface the apices trace, at housing parameter a (radians):
// R (cos a, sin a) + e (cos 3a, sin 3a). Apex n at rotor angle rho touches it at a = ApexAngle.
inline PlanePoint TrochoidPoint(double generatingRadius, double eccentricity, double a)
{
    return {generatingRadius * std::cos(a) + eccentricity * std::cos(3 * a),
            generatingRadius * std::sin(a) + eccentricity * std::sin(3 * a)};
}
