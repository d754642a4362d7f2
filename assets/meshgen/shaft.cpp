// The eccentric shaft, in its own frame at shaft angle 0 (the scene turns it about X).
// Relies on shapes; the lobes must fill the rotors' bores (radius 11 about (y, z) = (+-4, 0)).
#include <algorithm>

#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {
namespace {

constexpr double kLobeRadius = 11.0, kLobeChamfer = 0.5;
constexpr int kLobeSides = 42;  // corners at 0 and 180 degrees about each lobe centre
constexpr double kCoreRadius = 3.0, kCoreEnd = 28.0, kShaftEnd = 34.5;
constexpr double kJournalRadius = 5.0;
constexpr int kRoundSides = 24;  // journal and core: smooth normals hide the facets

void AddLobe(Mesh& mesh, double yCentre, double x0, double x1)
{
    const double r = kLobeRadius, c = kLobeChamfer;
    Lathe(mesh, AxisAlongX(yCentre, 0),
          {{x0, 0}, {x0, r - c}, {x0 + c, r}, {x1 - c, r}, {x1, r - c}, {x1, 0}}, kLobeSides);
}

// Splined end from the core's step at |x| = 28 to the shaft end, with its flat end face.
void AddSplinedEnd(Mesh& mesh, double sign)
{
    const auto splines = GearLoop(12, 2.15, 2.5, 0);
    const Frame plane = CrossSection(0);
    const double x0 = sign * kCoreEnd, x1 = sign * kShaftEnd;
    LoopWall(mesh, plane, splines, std::min(x0, x1), std::max(x0, x1), true, 35);
    FlatFace(mesh, plane, {splines}, x1, sign > 0);
}

}  // namespace

// EccentricShaft: along the X axis from -34.5 to 34.5.
// - Front lobe radius 11 about (y, z) = (4, 0) from X = 4 to 13, rear lobe about (-4, 0) from
//   X = -13 to -4, both chamfered to 10.5 over 0.5 at their ends (42 sides, corners at 0 and
//   180 degrees: Y extent +-15, Z extent +-10.969). They carry the rotors' bores.
// - Journal radius 5 between the lobes (X -4.5..4.5, inside the centre plate's hole of 8).
// - Core radius 3 from |X| = 12 (inside the lobes) to 28, then 12 splines of radius 2.5
//   (roots 2.15) to the flat ends at +-34.5.
// Solids of revolution overlap where the pieces meet; hidden faces stay inside. Sharp rims split
// normals; round surfaces are smooth. Counter-clockwise seen from outside.
Mesh BuildEccentricShaft()
{
    Mesh mesh;
    AddLobe(mesh, kEccentricity, 4.0, 13.0);
    AddLobe(mesh, -kEccentricity, -13.0, -4.0);
    Lathe(mesh, AxisAlongX(), {{-4.5, 0}, {-4.5, kJournalRadius}, {4.5, kJournalRadius}, {4.5, 0}}, kRoundSides);
    Lathe(mesh, AxisAlongX(), {{12.0, 0}, {12.0, kCoreRadius}, {kCoreEnd, kCoreRadius}, {kCoreEnd, 0}}, kRoundSides);
    Lathe(mesh, AxisAlongX(), {{-kCoreEnd, 0}, {-kCoreEnd, kCoreRadius}, {-12.0, kCoreRadius}, {-12.0, 0}}, kRoundSides);
    AddSplinedEnd(mesh, 1);
    AddSplinedEnd(mesh, -1);
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
