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
Mesh BuildStationaryGear()
{
    Mesh mesh;
    const Frame plane = CrossSection(0);
    const auto teeth = GearLoop(40, 7.62, 8.38, 0);
    // Round walls at about one side per unit of circumference; the bore's 20 sides stay outside
    // the shaft core (radius 3) that turns in it.
    const auto cup = CircleLoop({0, 0}, 6.0, 32);
    const auto sleeve = CircleLoop({0, 0}, 4.0, 24);
    const auto bore = CircleLoop({0, 0}, 3.1, 20);
    LoopWall(mesh, plane, teeth, 14.0, 19.0, true, 35);
    FlatFace(mesh, plane, {teeth, cup}, 14.0, false);
    FlatFace(mesh, plane, {teeth, sleeve}, 19.0, true);
    LoopWall(mesh, plane, cup, 14.0, 18.0, false);
    FlatFace(mesh, plane, {cup, bore}, 18.0, false);
    LoopWall(mesh, plane, sleeve, 19.0, 20.5, true);
    FlatFace(mesh, plane, {sleeve, bore}, 20.5, true);
    LoopWall(mesh, plane, bore, 18.0, 20.5, false);
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
