// The stationary gear of the front bank, fixed to the engine (the scene draws it turned by 180
// degrees about Z for the rear bank). Relies on shapes; its teeth must mesh with the rotor's
// 60-tooth internal gear (pitch radii 8 and 12, difference = eccentricity).
#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {

// StationaryGear: an external gear of 40 teeth (tips 8.38, roots 7.62, one tooth every 9
// degrees, the first centred at +Y) from X = 14 to 19 about the shaft axis. It is a cup: open
// towards -X with an inner wall of radius 6 up to its flange of radius 6 at X = 18..19, and a
// sleeve of radius 4 (bore 3.1 around the shaft) from X = 18 to 20.5. Tooth corners and rims are
// sharp with split normals; round walls smooth. Counter-clockwise seen from outside.
Mesh BuildStationaryGear(const EngineShape& shape)
{
    Mesh mesh;
    const Frame plane = CrossSection(0);
    const double g = shape.GearScale();
    const auto teeth = GearLoop(40, 7.62 * g, 8.38 * g, 0);
    // Round walls at about one side per unit of circumference; the bore's 20 sides stay outside
    // the shaft core (radius 3) that turns in it.
    const auto cup = CircleLoop({0, 0}, 6.0 * g, 32);
    const auto sleeve = CircleLoop({0, 0}, 4.0 * g, 24);
    const auto bore = CircleLoop({0, 0}, 3.1 * g, 20);
    const double start = shape.BankX(14.0), flange = shape.BankX(18.0), face = shape.BankX(19.0),
                 end = shape.BankX(20.5);
    LoopWall(mesh, plane, teeth, start, face, true, 35);
    FlatFace(mesh, plane, {teeth, cup}, start, false);
    FlatFace(mesh, plane, {teeth, sleeve}, face, true);
    LoopWall(mesh, plane, cup, start, flange, false);
    FlatFace(mesh, plane, {cup, bore}, flange, false);
    LoopWall(mesh, plane, sleeve, face, end, true);
    FlatFace(mesh, plane, {sleeve, bore}, end, true);
    LoopWall(mesh, plane, bore, flange, end, false);
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
