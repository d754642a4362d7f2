// The four spark-plug pieces, each mesh holding that piece of both plugs of the front bank (the
// scene moves them by kRearBankOffset in X for the rear bank). Plug axes are parallel to Z at
// (x, y) = (11.5, +-9), pointing away from the rotor towards -Z; distances t below run along
// that axis from z = 0, so z = -t. Relies on shapes.
#include "assets/meshgen/parts.h"
#include "assets/meshgen/shapes.h"

namespace meshgen {
namespace {

// Every round piece has 12 sides, corners at +-X and +-Y: the plugs are a few pixels wide at the
// default view, and smooth normals hide the facets even close up.
constexpr int kPlugSides = 12;

// The plug's axis: along = t (towards -Z), angle 0 at +X, 90 at +Y.
Axis PlugAxis(const EngineShape& shape, int k)
{
    return Axis{{shape.BankMiddle(), EngineShape::kBuiltinPlugY[k] + shape.plugShift[k].x, 0}, -kAxisZ, kAxisX, kAxisY};
}

// The plug sits on the housing's bottom face (t = 31) whatever the shape; its tip follows the
// running surface, so the part inside the housing wall (t below 31, tip at 24.5 on the built-in
// engine) stretches or shrinks to reach it.
constexpr double kSeatedT = 31.0, kBuiltinTipT = 24.5;
std::vector<ProfilePoint> Reaching(const EngineShape& shape, int k, std::vector<ProfilePoint> profile)
{
    const double tip = kBuiltinTipT - shape.plugShift[k].y;
    const double stretch = (kSeatedT - tip) / (kSeatedT - kBuiltinTipT);
    for (ProfilePoint& p : profile)
        if (p.along < kSeatedT)
            p.along = kSeatedT - (kSeatedT - p.along) * stretch;
    return profile;
}

Mesh BothPlugs(const EngineShape& shape, const std::vector<ProfilePoint>& profile)
{
    Mesh mesh;
    for (int k = 0; k < 2; ++k)
        Lathe(mesh, PlugAxis(shape, k), Reaching(shape, k, profile), kPlugSides);
    mesh.Compact();
    return mesh;
}

}  // namespace

// PlugElectrode: the centre electrode, radius 0.4 (12 sides, corners at +-X and +-Y), from
// z = -24.5 (its tip, 0.73 outside the running surface, where the spark flash sits) to -28.7
// inside the insulator. Flat ends, sharp rims; counter-clockwise seen from outside.
Mesh BuildPlugElectrode(const EngineShape& shape)
{
    return BothPlugs(shape, {{24.5, 0}, {24.5, 0.4}, {28.7, 0.4}, {28.7, 0}});
}

// PlugShell: the threaded metal shell from z = -24.5 to -36.3: a bore of radius 1.05 at the tip
// around the electrode, eight thread ridges (radius 1.65..1.9) inside the housing wall down to
// its bottom face at z = -31, a round sealing washer of radius 3.19 (the X extent), the body of
// radius 2.6 with a hexagon (corner radius 3.5, corners towards +-Y: the Y extent) from
// z = -32 to -35.2, and the crimped top narrowing to the insulator's 1.79 at -36.3.
// Lathe pieces are smooth only along the round crimp; thread flanks, rims and hex corners are
// sharp. Counter-clockwise seen from outside.
Mesh BuildPlugShell(const EngineShape& shape)
{
    std::vector<ProfilePoint> profile = {{26.0, 0}, {26.0, 1.05}, {24.5, 1.05}, {24.5, 1.9}};
    const double threadStart = 24.8, pitch = 0.75;
    for (int k = 0; k < 8; ++k) {
        profile.push_back({threadStart + pitch * k, 1.9});
        profile.push_back({threadStart + pitch * (k + 0.5), 1.65});
    }
    const std::vector<ProfilePoint> upper = {{31.0, 1.9},         {31.0, 3.0},  {31.1, 3.19}, {31.4, 3.19},
                                             {31.5, 3.0},         {31.5, 2.6},  {35.2, 2.6},  {35.45, 2.35, false},
                                             {35.9, 2.15, false}, {36.3, 1.79}, {36.3, 0}};
    profile.insert(profile.end(), upper.begin(), upper.end());
    Mesh mesh = BothPlugs(shape, profile);
    for (int plug = 0; plug < 2; ++plug) {
        std::vector<Vec2> hex;
        for (int k = 0; k < 6; ++k)
            hex.push_back(Dir(90.0 + 60.0 * k) * 3.5);
        const Frame plane{{shape.BankMiddle(), PlugAxis(shape, plug).origin.y, 0},
                          kAxisX,
                          kAxisY};  // normal +Z, depth = z
        LoopWall(mesh, plane, hex, -35.2, -32.0, true);
        FlatFace(mesh, plane, {hex}, -32.0, true);
        FlatFace(mesh, plane, {hex}, -35.2, false);
    }
    mesh.Compact();
    return mesh;
}

// PlugInsulator: the white ceramic from z = -36.3 to -44: a neck of radius 1.55, five rounded
// ribs (valleys 1.45, crests 1.79: the X and Y extents) and a tapered top to radius 1.0 under
// the terminal. Ribs are smooth; the ends are flat with sharp rims. Counter-clockwise seen from
// outside.
Mesh BuildPlugInsulator(const EngineShape& shape)
{
    std::vector<ProfilePoint> profile = {{36.3, 0}, {36.3, 1.55}, {36.8, 1.55, false}};
    for (int k = 0; k < 5; ++k) {
        const double v = 36.8 + 1.2 * k;
        profile.push_back({v + 0.1, 1.45, false});
        profile.push_back({v + 0.6, 1.79, false});
        profile.push_back({v + 1.1, 1.45, false});
    }
    profile.push_back({43.3, 1.3, false});
    profile.push_back({43.8, 1.05, false});
    profile.push_back({44.0, 1.0});
    profile.push_back({44.0, 0});
    return BothPlugs(shape, profile);
}

// PlugTerminal: the terminal nut from z = -44 to -47: a stem of radius 0.7, then the nut of
// radius 1.0 (corners at +-X and +-Y) with a rounded top. Counter-clockwise seen from outside.
Mesh BuildPlugTerminal(const EngineShape& shape)
{
    return BothPlugs(shape, {{44.0, 0},
                             {44.0, 0.7},
                             {45.2, 0.7},
                             {45.2, 1.0},
                             {46.5, 1.0, false},
                             {46.8, 0.9, false},
                             {47.0, 0.6},
                             {47.0, 0}});
}

}  // namespace meshgen
