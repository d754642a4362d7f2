// The exhaust manifold: two pipes from the housings' top faces, over the engine and back into a
// collector box that carries the common outlet flange. No pipe may cut into the exhaust stream
// the stroke display draws through it. Relies on shapes and the housing's top face.

#include <algorithm>

#include "assets/meshgen/housing_outline.h"
#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {
namespace {

// The stream inside has a radius of up to 4.5; the pipe wall stays at least 0.15 outside it.
constexpr double kPipeRadius = 5.0;
constexpr int kPipeSides = 16;  // smooth normals hide the facets; the silhouette stays round
// The centre lines bend no tighter than this, so the inner wall of a bend never folds over itself.
constexpr double kMinBendRadius = 1.1 * kPipeRadius;
constexpr double kPortY0 = -17.86, kPortY1 = -1.14;  // exhaust flange on the housing top
// Collector box x -47.3..-37, y -34.875..-19.5, z 45.5..74; the outlet flange stands on its
// -X face, outer face at x = -47.742, opening centred at (y, z) = (-26.3, 66.75).
constexpr Vec3 kBoxMin{-47.3, -34.875, 45.5}, kBoxMax{-37.0, -19.5, 74.0};
constexpr double kBoxRound = 3.2;
constexpr double kOutletFace = -47.742, kOutletBack = -46.5, kOutletY = -26.3, kOutletZ = 66.75;

// Pipe centre lines as corners of bent tube (each bend passes within 0.3 of its corner): each
// pipe rises from the middle of its port flange and then runs through the middles of the exhaust
// stream that leaves the port, until it ends inside the collector box. A few corners stand up to
// 0.3 off the stream's middle so the pipes keep 0.1 apart where the rear one crosses over the
// front one and where they run side by side into the box. The rear pipe's corner at z 78.078
// sets its crown at z 82.933, its corners at y 0.696 the manifold's reach to +Y (5.696).
const std::vector<Vec3> kFrontRoute = {
    {11.5, -9.5, 33.0},      {11.5, -9.5, 36.0},      {11.5, -7.5, 43.5},      {11.9, -6.6, 52.0},
    {11.5, -6.5, 58.5},      {10.0, -7.1, 62.5},      {7.3, -8.3, 66.3},       {4.5, -9.2, 68.5},
    {1.3, -10.4, 69.6},      {-1.8, -11.0, 69.9},     {-9.5, -12.9, 68.5},     {-16.6, -15.4, 66.1},
    {-24.93, -19.69, 61.87}, {-41.03, -28.49, 52.47}, {-42.19, -29.12, 51.79},
};
const std::vector<Vec3> kRearRoute = {
    {-11.5, -9.5, 33.0},   {-11.5, -9.5, 35.0},  {-10.1, -8.8, 37.9},     {-8.3, -7.4, 43.6},
    {-6.1, -5.4, 48.2},    {-3.5, -2.5, 53.5},   {-1.6, -0.5, 58.8},      {-0.7, 0.696, 64.1},
    {-0.9, 0.696, 67.1},   {-2.0, 0.0, 70.5},    {-6.7, -3.8, 76.2},      {-9.5, -6.5, 77.5},
    {-13.1, -9.0, 78.078}, {-16.4, -11.8, 77.4}, {-26.57, -18.51, 72.63}, {-43.4, -27.86, 62.81},
};

// A round pipe along the bent route, closed at both ends inside the port flange and the box.
// The sections face +Y, which no pipe ever runs along, so the pipe's outermost points towards
// +Y and at its crown are section points.
// On another shape each pipe moves along X with its own port, whole: its bends are tuned to the
// stream and to the other pipe, and any stretch would fold them. The collector box grows on the
// side where a pipe's end moves out of it.
struct PipeShifts {
    double front, rear;
    explicit PipeShifts(const EngineShape& shape)
        : front(shape.BankMiddle() - EngineShape::kBuiltinBankMiddle), rear(-front)
    {}
    double BoxMinX() const { return kBoxMin.x + std::min({0.0, front, rear}); }
    double BoxMaxX() const { return kBoxMax.x + std::max({0.0, front, rear}); }
    double OutletShift() const { return BoxMinX() - kBoxMin.x; }
};

void AddPipe(Mesh& mesh, std::vector<Vec3> corners, double shift)
{
    for (Vec3& c : corners)
        c.x += shift;
    const auto path = PipeRoute(corners, BendsThrough(corners, 0.3, kMinBendRadius), 12.0);
    const auto frames = FramesFacing(path, kAxisY);
    const auto section = CircleLoop({0, 0}, kPipeRadius, kPipeSides);
    Sweep(mesh, frames, std::vector<std::vector<Vec2>>(frames.size(), section), false);
    SweepCap(mesh, frames.front(), section, false);
    SweepCap(mesh, frames.back(), section, true);
}

// Outlet flange: a plate x -47.742..-46.5 over y -30.5..-22.1, z 62.7..70.8 with four bolt holes
// and the opening (radius 2.9), standing 0.44 proud of the box; the opening ends in front of
// the box face.
void AddOutletFlange(Mesh& mesh, const EngineShape& shape)
{
    const PipeShifts shifts(shape);
    const double faceX = kOutletFace + shifts.OutletShift(), backX = kOutletBack + shifts.OutletShift();
    const Frame plane = CrossSection(0);
    const Vec2 c{kOutletY, kOutletZ};
    const auto outline = RoundedRectLoop(-30.5, -22.1, 62.7, 70.8, 1.2, 4);
    const auto bore = CircleLoop(c, 2.9, 16);
    std::vector<std::vector<Vec2>> bolts;
    for (double dy : {-3.0, 3.0})
        for (double dz : {-2.85, 2.85})
            bolts.push_back(CircleLoop(c + Vec2{dy, dz}, 0.5, 8));
    std::vector<std::vector<Vec2>> front = {outline, bore}, back = {outline};
    front.insert(front.end(), bolts.begin(), bolts.end());
    back.insert(back.end(), bolts.begin(), bolts.end());
    FlatFace(mesh, plane, front, faceX, false);
    FlatFace(mesh, plane, back, backX, true);
    LoopWall(mesh, plane, outline, faceX, backX, true);
    for (const auto& b : bolts)
        LoopWall(mesh, plane, b, faceX, backX, false);
    const double boreEnd = shifts.BoxMinX() - 0.15;
    LoopWall(mesh, plane, bore, faceX, boreEnd, false);
    FlatFace(mesh, plane, {bore}, boreEnd, false);
}

}  // namespace

// ExhaustManifold: drawn with back faces culled, so every piece is closed where it can be seen.
// - Port flanges on the housing top (z = 32..33.4, x 5..18 and -18..-5, y -17.86..-1.14).
// - Two pipes of radius 5 (16 sides, smooth), each from its port flange along the exhaust
//   stream of its bank: the front one up, over towards -X at z about 70 and down to the box; the
//   rear one up and inwards to the middle of the engine (y reaching 5.696), over the front
//   pipe at z about 78 (crown 82.933) and down beside it.
// - The collector box x -47.3..-37, y -34.875..-19.5, z 45.5..74 (edges rounded by 3.2) that
//   holds both pipe ends, and the outlet flange x -47.742..-46.5, y -30.5..-22.1, z 62.7..70.8
//   on its -X face, facing -X with its opening.
// Flange rims sharp. Counter-clockwise seen from outside.
Mesh BuildExhaustManifold(const EngineShape& shape)
{
    Mesh mesh;
    for (double x : {shape.BankMiddle(), -shape.BankMiddle()})
        AddPortFlange(mesh, shape, x, kPortY0, kPortY1);
    const PipeShifts shifts(shape);
    AddPipe(mesh, kFrontRoute, shifts.front);
    AddPipe(mesh, kRearRoute, shifts.rear);
    const Vec3 boxMin{shifts.BoxMinX(), kBoxMin.y, kBoxMin.z}, boxMax{shifts.BoxMaxX(), kBoxMax.y, kBoxMax.z};
    const Vec3 centre = (boxMin + boxMax) * 0.5, half = (boxMax - boxMin) * 0.5;
    RoundedBox(mesh, centre, half, kBoxRound, 3);
    AddOutletFlange(mesh, shape);
    mesh.Compact();
    return mesh;
}

}  // namespace meshgen
