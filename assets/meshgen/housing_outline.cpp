// Housing cross-section shapes. The outline's corners are rounded by 12, which keeps the wall
// at least 6.5 thick around the running surface; the bolts sit on a line 3.2 inside it.
#include "assets/meshgen/housing_outline.h"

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
        const double a = 2 * kPi * i / samples;
        loop.push_back(Vec2{std::cos(a), std::sin(a)} * kGeneratingRadius +
                       Vec2{std::cos(3 * a), std::sin(3 * a)} * kEccentricity);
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

}  // namespace meshgen
