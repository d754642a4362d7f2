// The exhaust manifold: two primary pipes from the housings' top faces, over the engine and back
// into a collector that ends in the common flange behind the rear bank. Relies on shapes; the
// straight runs at the extremes are placed so the manifold's extent is exact.
#include <algorithm>

#include "assets/meshgen/housing_outline.h"
#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {
namespace {

constexpr double kPipeRadius = 3.0;
constexpr double kPortY0 = -17.86, kPortY1 = -1.14;  // exhaust flange on the housing top
constexpr double kFlangeThickness = 1.4;
// The collector: from x = -38 (where the primaries end, side by side in Y) to the outlet flange
// whose outer face is at x = -47.742; centre line at (y, z) = (-26.3, 66.75).
constexpr double kCollectorStart = -38.0, kConeEnd = -45.0, kOutletBack = -46.5, kOutletFace = -47.742;
constexpr double kCollectorY = -26.3, kCollectorZ = 66.75, kPrimaryOffset = 3.15;

void AddPortFlange(Mesh& mesh, double xc)
{
    const Frame plane{{0, 0, 0}, kAxisX, kAxisY};  // normal +Z, depth = z
    const auto outline = RoundedRectLoop(xc - 6.5, xc + 6.5, kPortY0, kPortY1, 1.5, 4);
    std::vector<std::vector<Vec2>> loops = {outline};
    for (double dx : {-4.8, 4.8})
        for (double y : {kPortY0 + 1.9, kPortY1 - 1.9}) loops.push_back(CircleLoop({xc + dx, y}, 0.7, 12));
    const double z0 = kHousingTop, z1 = kHousingTop + kFlangeThickness;
    FlatFace(mesh, plane, loops, z0, false);
    FlatFace(mesh, plane, loops, z1, true);
    LoopWall(mesh, plane, outline, z0, z1, true);
    for (size_t i = 1; i < loops.size(); ++i) LoopWall(mesh, plane, loops[i], z0, z1, false);
}

void AddPipe(Mesh& mesh, const std::vector<Vec3>& corners, const std::vector<double>& bends)
{
    const auto path = PipeRoute(corners, bends, 6.0);
    const auto frames = FramesAlong(path, kAxisX);
    const auto section = CircleLoop({0, 0}, kPipeRadius, 24);
    Sweep(mesh, frames, std::vector<std::vector<Vec2>>(frames.size(), section), false);
}

// A superellipse |a/A|^n + |b/B|^n = 1, sampled at equal parameter steps.
std::vector<Vec2> Superellipse(double A, double B, double n, int samples)
{
    std::vector<Vec2> loop;
    for (int j = 0; j < samples; ++j) {
        const double t = 2 * kPi * j / samples;
        const double c = std::cos(t), s = std::sin(t);
        loop.push_back({A * std::copysign(std::pow(std::fabs(c), 2 / n), c),
                        B * std::copysign(std::pow(std::fabs(s), 2 / n), s)});
    }
    return loop;
}

// Collector: a loft along -X from a squarish section holding both primaries side by side to
// the round outlet pipe, closed by a plate where the primaries enter.
void AddCollector(Mesh& mesh)
{
    std::vector<Vec3> points;
    std::vector<std::vector<Vec2>> sections;
    const int loftRows = 10;
    for (int i = 0; i <= loftRows; ++i) {
        const double u = static_cast<double>(i) / loftRows;
        const double w = u * u * (3 - 2 * u);
        points.push_back({kCollectorStart + (kConeEnd - kCollectorStart) * u, kCollectorY, kCollectorZ});
        sections.push_back(Superellipse(6.35 + (3.4 - 6.35) * w, 3.25 + (3.4 - 3.25) * w, 4 + (2 - 4) * w, 48));
    }
    points.push_back({kOutletBack, kCollectorY, kCollectorZ});
    sections.push_back(sections.back());
    // Tangent -X, normal +Y, binormal -Z: section a runs along Y, b along -Z.
    const auto frames = FramesAlong(points, kAxisY);
    Sweep(mesh, frames, sections, false);
    SweepCap(mesh, frames.front(), sections.front(), false);
}

// Outlet flange: a plate x -47.742..-46.5 over y -30.5..-22.1, z 62.7..70.8 with four bolt holes
// and the pipe's opening (radius 2.9) leading 3.7 into it to a closed end.
void AddOutletFlange(Mesh& mesh)
{
    const Frame plane = CrossSection(0);
    const Vec2 c{kCollectorY, kCollectorZ};
    const auto outline = RoundedRectLoop(-30.5, -22.1, 62.7, 70.8, 1.2, 4);
    const auto bore = CircleLoop(c, 2.9, 24);
    std::vector<std::vector<Vec2>> bolts;
    for (double dy : {-3.0, 3.0})
        for (double dz : {-2.85, 2.85}) bolts.push_back(CircleLoop(c + Vec2{dy, dz}, 0.5, 10));
    std::vector<std::vector<Vec2>> front = {outline, bore}, back = {outline};
    front.insert(front.end(), bolts.begin(), bolts.end());
    back.insert(back.end(), bolts.begin(), bolts.end());
    FlatFace(mesh, plane, front, kOutletFace, false);
    FlatFace(mesh, plane, back, kOutletBack, true);
    LoopWall(mesh, plane, outline, kOutletFace, kOutletBack, true);
    for (const auto& b : bolts) LoopWall(mesh, plane, b, kOutletFace, kOutletBack, false);
    const double boreEnd = kOutletFace + 3.7;
    LoopWall(mesh, plane, bore, kOutletFace, boreEnd, false);
    FlatFace(mesh, plane, {bore}, boreEnd, false);
}

}  // namespace

// ExhaustManifold: drawn with back faces culled, so every piece is closed where it can be seen.
// - Port flanges on the housing top (z = 32..33.4, x 5..18 and -18..-5, y -17.86..-1.14).
// - Front primary (radius 3, 24 sides): up from (11.5, -9.5), leaning over towards +Y, a straight
//   top run along -X at (y, z) = (2.696, 79.933) (pipe extent y 5.696, z 82.933), then down and
//   out to the collector. Rear primary: up from (-11.5, -9.5), out towards -Y along y = -31.875
//   (pipe extent -34.875), then into the collector beside the front one.
// - Collector from x = -38 to -46.5 lofted from a squarish section to radius 3.4, and the outlet
//   flange x -47.742..-46.5, y -30.5..-22.1, z 62.7..70.8 facing -X with its opening.
// Pipes and loft smooth; flange rims sharp. Counter-clockwise seen from outside.
Mesh BuildExhaustManifold()
{
    Mesh mesh;
    for (double x : {kPortX, -kPortX}) AddPortFlange(mesh, x);
    const double yPort = (kPortY0 + kPortY1) / 2, zStart = kHousingTop + 1.0;
    AddPipe(mesh,
            {{kPortX, yPort, zStart},
             {kPortX, yPort, 60.0},
             {kPortX, 2.696, 79.933},
             {-16.0, 2.696, 79.933},
             {-30.0, kCollectorY + kPrimaryOffset, kCollectorZ},
             {kCollectorStart - 0.6, kCollectorY + kPrimaryOffset, kCollectorZ}},
            {8.0, 8.0, 9.0, 8.0});
    AddPipe(mesh,
            {{-kPortX, yPort, zStart},
             {-kPortX, yPort, 50.0},
             {-kPortX, -31.875, 62.0},
             {-28.0, -31.875, kCollectorZ},
             {-34.0, kCollectorY - kPrimaryOffset, kCollectorZ},
             {kCollectorStart - 0.6, kCollectorY - kPrimaryOffset, kCollectorZ}},
            {6.0, 6.0, 6.0, 6.0});
    AddCollector(mesh);
    AddOutletFlange(mesh);
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
