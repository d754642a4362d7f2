// Housing cross-section shapes. The outline's corners are rounded by 12, which keeps the wall
// at least 6.5 thick around the running surface; the bolts sit on a line 3.2 inside it.
#include "assets/meshgen/housing_outline.h"

#include <algorithm>

#include "analysis/rotor_kinematics.h"
#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {
namespace {
constexpr double kCornerRadius = 12.0;
// BoltCentres applies this to the straight sides and the corner arcs alike.
constexpr double kBoltInset = 3.2;
constexpr double kHousingRight = 37.905, kHousingBottom = -31.0;
}  // namespace

// The result's x holds the engine's Y and its y holds Z, the axes of the cross-section. The angle
// is in radians.
Vec2 TrochoidAt(const EngineShape& shape, double a)
{
    const PlanePoint p = TrochoidPoint(shape.generatingRadius, shape.eccentricity, a);
    return {p.y, p.z};
}

// The end angle is left out: 240 samples step by 1.5 degrees and stop at 358.5, and users close
// the loop by wrapping from the last point to the first.
std::vector<Vec2> Trochoid(const EngineShape& shape, int samples)
{
    std::vector<Vec2> loop;
    for (int i = 0; i < samples; ++i)
        loop.push_back(TrochoidAt(shape, 2 * kPi * i / samples));
    return loop;
}

// BuildRotorHousing takes the edge from the last point back to the first as the flat bottom, so
// the loop's starting corner must not change.
std::vector<Vec2> HousingOutline(double yMax, double zMin)
{
    return RoundedRectLoop(kHousingLeft, yMax, zMin, kHousingTop, kCornerRadius, 10);
}

// Uses the fixed right and bottom extents, so the bolts do not follow other limits passed to
// HousingOutline.
std::vector<Vec2> BoltCentres()
{
    const double y0 = kHousingLeft + kBoltInset, y1 = kHousingRight - kBoltInset;
    const double z0 = kHousingBottom + kBoltInset, z1 = kHousingTop - kBoltInset;
    // The bolt arc shares the corner's centre, so its radius is 12 - 3.2 = 8.8.
    const double r = kCornerRadius - kBoltInset;
    const Vec2 corners[4] = {{kHousingRight - kCornerRadius, kHousingBottom + kCornerRadius},
                             {kHousingRight - kCornerRadius, kHousingTop - kCornerRadius},
                             {kHousingLeft + kCornerRadius, kHousingTop - kCornerRadius},
                             {kHousingLeft + kCornerRadius, kHousingBottom + kCornerRadius}};
    std::vector<Vec2> c = {{y1, 0}, {18, z1}, {-18, z1}, {y0, 0}, {-18, z0}, {18, z0}};
    // The corner order matches the angles -45, 45, 135 and 225 degrees; reordering either alone
    // would misplace the bolts.
    for (int k = 0; k < 4; ++k)
        c.push_back(corners[k] + Dir(-45.0 + 90.0 * k) * r);
    return c;
}

void AddPortFlange(Mesh& mesh, const EngineShape& shape, double xc, double y0, double y1)
{
    const Frame plane{{0, 0, 0}, kAxisX, kAxisY};  // normal +Z, depth = z
    // Each side gives up half the lost width: a bank 13 wide gives -1, so half is 5.5 and bolt
    // 3.8. Wider banks give 0.
    const double narrower = std::min(0.0,
                                     shape.Width() - (EngineShape::kBuiltinBankFar - EngineShape::kBuiltinBankNear)) /
                            2;
    const double half = 6.5 + narrower, bolt = 4.8 + narrower;
    const auto outline = RoundedRectLoop(xc - half, xc + half, y0, y1, 1.5, 4);
    std::vector<std::vector<Vec2>> loops = {outline};
    for (double dx : {-bolt, bolt})
        for (double y : {y0 + 1.9, y1 - 1.9})
            loops.push_back(CircleLoop({xc + dx, y}, 0.7, 8));
    const double z0 = kHousingTop, z1 = kHousingTop + kPortFlangeThickness;
    FlatFace(mesh, plane, loops, z0, false);
    FlatFace(mesh, plane, loops, z1, true);
    LoopWall(mesh, plane, outline, z0, z1, true);
    // Starts at 1 because loop 0 is the outline, whose wall faces outwards.
    for (size_t i = 1; i < loops.size(); ++i)
        LoopWall(mesh, plane, loops[i], z0, z1, false);
}

}  // namespace meshgen
