// The centre housing: the plate between the two rotor banks. Relies on housing_outline, so its
// outline and bolts follow the rotor housings'.
#include "assets/meshgen/housing_outline.h"
#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {

// CenterHousing: a plate from X = -3.98 to 3.98 whose outline follows the rotor housing's
// (y -39..37.919, z -30.5..32, flat top at z = 32); it closes the inner sides of both rotor
// chambers. A central hole of radius 8 (36 sides) lets the shaft pass; the housing bolts run
// through it. Flat faces to -X and +X, sharp rims, counter-clockwise seen from outside.
Mesh BuildCenterHousing(const EngineShape& shape)
{
    Mesh mesh;
    const double half = 3.98;
    const Frame plane = CrossSection(0);
    const auto outline = HousingOutline(37.919, -30.5);
    const auto hole = CircleLoop({0, 0}, 8.0 * shape.GearScale(), 36);  // scales with the shaft
    std::vector<std::vector<Vec2>> loops = {outline, hole};
    for (Vec2 c : BoltCentres())
        loops.push_back(CircleLoop(c, kBoltRadius, kBoltSides));
    FlatFace(mesh, plane, loops, -half, false);
    FlatFace(mesh, plane, loops, half, true);
    LoopWall(mesh, plane, outline, -half, half, true);
    for (size_t i = 1; i < loops.size(); ++i)
        LoopWall(mesh, plane, loops[i], -half, half, false);
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
