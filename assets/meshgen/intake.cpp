// The intake parts spanning both banks: the plenum tank, the fuel rail with its two injectors
// and the two runners from the housings' top faces into the plenum. Relies on shapes; each
// runner keeps round the intake stream drawn in it, which also holds the injector tip inside.
#include "assets/meshgen/housing_outline.h"
#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {
namespace {

constexpr double kInjectorY = 9.1, kInjectorTipZ = 49.886;

constexpr double kRunnerRadius = 4.808;
constexpr int kRunnerSides = 16;  // smooth normals hide the facets; the silhouette stays round
// The centre line bends no tighter than this, so the inner wall of a bend never folds over itself.
constexpr double kMinBendRadius = 1.1 * kRunnerRadius;
constexpr double kPortY0 = 0.14, kPortY1 = 16.86;  // intake flange on the housing top
constexpr double kRunnerEndY = 36.953;             // 1.95 inside the plenum's -Y wall

// The runner's centre line in the bank's plane (y, z): up from the flange, through the middles of
// the intake stream drawn in it (it leans towards -Y above the port), over the top (crown of the
// pipe at z = 52.808) and gently down to z = 43, then straight into the plenum's flat -Y wall.
const Vec2 kRunnerRoute[] = {{(kPortY0 + kPortY1) / 2, kHousingTop + 1.0},
                             {8.5, 34.5},
                             {7.6, 39.0},
                             {8.4, 43.3},
                             {10.8, 46.6},
                             {15.9, 48.225},
                             {20.5, 47.0},
                             {27.5, 44.0},
                             {32.0, 43.0},
                             {kRunnerEndY, 43.0}};

void AddRunner(Mesh& mesh, double xc)
{
    std::vector<Vec3> corners;
    for (Vec2 p : kRunnerRoute)
        corners.push_back(AtX(xc, p));
    const auto path = PipeRoute(corners, BendsThrough(corners, 0.15, kMinBendRadius), 8.0);
    const auto frames = FramesAlong(path, kAxisX);
    const auto section = CircleLoop({0, 0}, kRunnerRadius, kRunnerSides);
    Sweep(mesh, frames, std::vector<std::vector<Vec2>>(frames.size(), section), false);
    SweepCap(mesh, frames.back(), section, true);
}

// One injector on an axis parallel to Z at (x, 9.1): tip on the axis at z = 49.886.
void AddInjector(Mesh& mesh, double x)
{
    const Axis axis{{x, kInjectorY, 0}, kAxisZ, kAxisX, kAxisY};
    const double t = kInjectorTipZ;
    Lathe(mesh, axis,
          {{t, 0},
           {t, 0.3},
           {t + 1.0, 0.35},
           {t + 1.4, 0.8, false},
           {t + 1.7, 1.0},
           {t + 4.5, 1.0},
           {t + 4.5, 1.25},
           {t + 5.3, 1.25},
           {t + 5.3, 1.1},
           {t + 6.4, 1.1},
           {t + 6.7, 1.889},
           {58.4, 1.889},
           {58.4, 0}},
          12);
}

}  // namespace

// IntakePlenum: the tank along the engine, a box x -18..18, y 35..51, z 28..52 with every edge
// and corner rounded by 6 (the quarter round in eight smooth steps). The runners enter its flat
// -Y wall. All normals smooth (outwards); counter-clockwise seen from outside.
Mesh BuildIntakePlenum(const EngineShape& shape)
{
    Mesh mesh;
    RoundedBox(mesh, {0, 43, 40}, {shape.PortX(18), 8, 12}, 6.0, 4);
    mesh.Compact();
    return mesh;
}

// FuelRail: a rail of rounded rectangular section along X (x -15..14.5, y 7.35..10.85,
// z 58..62, edges rounded by 0.8) with the feed pipe (radius 0.8) leaving its rear end, bent
// towards +Y and cut off at y = 18.526 (x down to -18). Two injectors hang from it on axes
// parallel to Z at (+-11.5, 9.1): cup of radius 1.889 under the rail (the Y extent 7.211),
// collar, body of radius 1, nozzle, and the tip exactly at (+-11.5, 9.1, 49.886) inside the
// runner's bend, where the intake spray starts. Counter-clockwise seen from outside.
Mesh BuildFuelRail(const EngineShape& shape)
{
    Mesh mesh;
    const double x0 = shape.PortX(-15.0), x1 = shape.PortX(14.5);
    RoundedBox(mesh, {(x0 + x1) / 2, kInjectorY, 60.0}, {(x1 - x0) / 2, 1.75, 2.0}, 0.8, 2);
    for (double x : {shape.BankMiddle(), -shape.BankMiddle()})
        AddInjector(mesh, x);
    const double feed = shape.PortX(-14.2), bend = shape.PortX(-17.2);
    const auto path = PipeRoute({{feed, kInjectorY, 60.0}, {bend, kInjectorY, 60.0}, {bend, 18.526, 60.0}}, {1.6},
                                15.0);
    const auto frames = FramesAlong(path, kAxisZ);
    const auto section = CircleLoop({0, 0}, 0.8, 8);
    Sweep(mesh, frames, std::vector<std::vector<Vec2>>(frames.size(), section), false);
    SweepCap(mesh, frames.back(), section, true);
    mesh.Compact();
    return mesh;
}

// IntakeRunners: one runner per bank. Each starts at a flange on the housing's top face
// (z = 32..33.4, x 5..18 or -18..-5, y 0.14..16.86, four bolt holes), rises from the port,
// bends up and out towards +Y (top of the pipe at z = 52.808), runs gently down to z = 43 and
// ends inside the plenum's -Y wall, closed by a cap at y = 36.953. Pipe radius 4.808, 16 sides,
// smooth; flange rims sharp. Counter-clockwise seen from outside (they are drawn with back faces
// culled).
Mesh BuildIntakeRunners(const EngineShape& shape)
{
    Mesh mesh;
    for (double x : {shape.BankMiddle(), -shape.BankMiddle()}) {
        AddPortFlange(mesh, shape, x, kPortY0, kPortY1);
        AddRunner(mesh, x);
    }
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
