// Circular flanks through two apices and the flank middle: the centre lies on the middle's
// line at distance c behind the rotor centre, with (M + c)^2 = |A|^2 + 2 c (A . u) + c^2.
#include "assets/meshgen/rotor_outline.h"

namespace meshgen {

Flank RotorFlank(const EngineShape& shape, int k)
{
    const double middleDeg = 60.0 + 120.0 * k;
    const double along = shape.generatingRadius * std::cos(Radians(60));  // apex . u
    const double across = shape.generatingRadius * std::sin(Radians(60));
    const double m = shape.flankMiddle;
    const double c = (shape.generatingRadius * shape.generatingRadius - m * m) / (2 * m - 2 * along);
    Flank f;
    f.centre = Dir(middleDeg) * -c;
    f.radius = m + c;
    f.middleDeg = middleDeg;
    f.halfDeg = Degrees(std::atan2(across, along + c));
    return f;
}

}  // namespace meshgen
