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

void AddLobe(Mesh& mesh, const EngineShape& shape, double yCentre, double x0, double x1)
{
    const double r = kLobeRadius * shape.GearScale(), c = kLobeChamfer * shape.GearScale();
    Lathe(mesh, AxisAlongX(yCentre, 0), {{x0, 0}, {x0, r - c}, {x0 + c, r}, {x1 - c, r}, {x1, r - c}, {x1, 0}},
          kLobeSides);
}

// Splined end from the core's step at |x| = 28 to the shaft end, with its flat end face.
void AddSplinedEnd(Mesh& mesh, const EngineShape& shape, double sign)
{
    const auto splines = GearLoop(12, 2.15 * shape.GearScale(), 2.5 * shape.GearScale(), 0);
    const Frame plane = CrossSection(0);
    const double x0 = shape.BankX(sign * kCoreEnd), x1 = shape.BankX(sign * kShaftEnd);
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
Mesh BuildEccentricShaft(const EngineShape& shape)
{
    Mesh mesh;
    const double e = shape.eccentricity, g = shape.GearScale();
    const double lobeEnd = shape.BankX(13.0), journalEnd = shape.BankX(4.5), core = shape.BankX(12.0);
    const double coreEnd = shape.BankX(kCoreEnd), journal = kJournalRadius * g, coreRadius = kCoreRadius * g;
    AddLobe(mesh, shape, e, shape.bankNear, lobeEnd);
    AddLobe(mesh, shape, -e, -lobeEnd, -shape.bankNear);
    Lathe(mesh, AxisAlongX(), {{-journalEnd, 0}, {-journalEnd, journal}, {journalEnd, journal}, {journalEnd, 0}},
          kRoundSides);
    Lathe(mesh, AxisAlongX(), {{core, 0}, {core, coreRadius}, {coreEnd, coreRadius}, {coreEnd, 0}}, kRoundSides);
    Lathe(mesh, AxisAlongX(), {{-coreEnd, 0}, {-coreEnd, coreRadius}, {-core, coreRadius}, {-core, 0}}, kRoundSides);
    AddSplinedEnd(mesh, shape, 1);
    AddSplinedEnd(mesh, shape, -1);
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
