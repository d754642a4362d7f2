// The rotor's outline in its own cross-section (rotor centre at the origin, angles from +Y
// towards +Z): three apices at the generating radius, joined by circular flanks that reach
// the shape's flank middle at 60, 180 and 300 degrees. Shared by the rotor body and its seals.
#pragma once

#include "assets/meshgen/engine_shape.h"

namespace meshgen {

// Flank k (0..2) runs from the apex at 120k degrees to the one at 120(k + 1) degrees, as an arc
// about a centre behind the rotor centre; s in [-1, 1] runs from the first apex to the second.
struct Flank {
    Vec2 centre;
    double radius;
    double middleDeg;  // direction of the flank's middle from the rotor centre
    double halfDeg;    // half the arc's angle seen from its centre
    Vec2 At(double s, double inset = 0) const { return centre + Dir(middleDeg + s * halfDeg) * (radius - inset); }
    Vec2 OutwardAt(double s) const { return Dir(middleDeg + s * halfDeg); }
};
Flank RotorFlank(const EngineShape& shape, int k);

}  // namespace meshgen
