// Housing cross-section shapes. The outline's corners are rounded by 12, which keeps the wall
// at least 6.5 thick around the running surface; the bolts sit on a line 3.2 inside it.
#include "assets/meshgen/housing_outline.h"

#include "analysis/rotor_kinematics.h"
#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {
namespace {
constexpr double kCornerRadius = 12.0;
constexpr double kBoltInset = 3.2;
constexpr double kHousingRight = 37.905, kHousingBottom = -31.0;
}  // namespace

std::vector<Vec2> Trochoid(int samples)
{
    std::vector<Vec2> loop;
    for (int i = 0; i < samples; ++i) {
        const PlanePoint p = TrochoidPoint(kGeneratingRadius, kEccentricity, 2 * kPi * i / samples);
        loop.push_back({p.y, p.z});
    }
    return loop;
}

std::vector<Vec2> HousingOutline(double yMax, double zMin)
{
    return RoundedRectLoop(kHousingLeft, yMax, zMin, kHousingTop, kCornerRadius, 10);
}

std::vector<Vec2> BoltCentres()
{
    const double y0 = kHousingLeft + kBoltInset, y1 = kHousingRight - kBoltInset;
    const double z0 = kHousingBottom + kBoltInset, z1 = kHousingTop - kBoltInset;
    const double r = kCornerRadius - kBoltInset;
    const Vec2 corners[4] = {{kHousingRight - kCornerRadius, kHousingBottom + kCornerRadius},
                             {kHousingRight - kCornerRadius, kHousingTop - kCornerRadius},
                             {kHousingLeft + kCornerRadius, kHousingTop - kCornerRadius},
                             {kHousingLeft + kCornerRadius, kHousingBottom + kCornerRadius}};
    std::vector<Vec2> c = {{y1, 0}, {18, z1}, {-18, z1}, {y0, 0}, {-18, z0}, {18, z0}};
    for (int k = 0; k < 4; ++k) c.push_back(corners[k] + Dir(-45.0 + 90.0 * k) * r);
    return c;
}

void AddPortFlange(Mesh& mesh, double xc, double y0, double y1)
{
    const Frame plane{{0, 0, 0}, kAxisX, kAxisY};  // normal +Z, depth = z
    const auto outline = RoundedRectLoop(xc - 6.5, xc + 6.5, y0, y1, 1.5, 4);
    std::vector<std::vector<Vec2>> loops = {outline};
    for (double dx : {-4.8, 4.8})
        for (double y : {y0 + 1.9, y1 - 1.9}) loops.push_back(CircleLoop({xc + dx, y}, 0.7, 8));
    const double z0 = kHousingTop, z1 = kHousingTop + kPortFlangeThickness;
    FlatFace(mesh, plane, loops, z0, false);
    FlatFace(mesh, plane, loops, z1, true);
    LoopWall(mesh, plane, outline, z0, z1, true);
    for (size_t i = 1; i < loops.size(); ++i) LoopWall(mesh, plane, loops[i], z0, z1, false);
}

}  // namespace meshgen
