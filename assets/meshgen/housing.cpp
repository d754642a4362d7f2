// The rotor housing of one bank. Relies on housing_outline for the shapes it shares with the
// centre plate; the rotor body's outline is made to clear its running surface.
#include "assets/meshgen/housing_outline.h"
#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {

// RotorHousing: a ring from X = 4 to 19 around the epitrochoid running surface (240 samples
// exactly on the curve, smooth normals facing the rotor), open on both sides so the rotor shows
// through. Outer outline a rounded rectangle y -39..37.905, z -31..32, whose flat top at z = 32
// carries the intake and exhaust flanges; ten bolt holes of radius 1 run through the rim.
// Faces at X = 4 (to -X) and X = 19 (to +X) are flat; all rims are sharp edges with split
// normals. Corners run counter-clockwise seen from outside.
Mesh BuildRotorHousing()
{
    Mesh mesh;
    const Frame plane = CrossSection(0);
    const auto outline = HousingOutline(37.905, -31.0);
    // 240 samples: the chords stay within 0.006 of the curve, and no two samples lie more than
    // 1.9 degrees apart seen from the centre.
    const auto surface = Trochoid(240);
    std::vector<std::vector<Vec2>> loops = {outline, surface};
    for (Vec2 c : BoltCentres()) loops.push_back(CircleLoop(c, kBoltRadius, kBoltSides));
    FlatFace(mesh, plane, loops, kBankNear, false);
    FlatFace(mesh, plane, loops, kBankFar, true);
    LoopWall(mesh, plane, outline, kBankNear, kBankFar, true);
    LoopWall(mesh, plane, surface, kBankNear, kBankFar, false);
    for (size_t i = 2; i < loops.size(); ++i) LoopWall(mesh, plane, loops[i], kBankNear, kBankFar, false);
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
