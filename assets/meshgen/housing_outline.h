// The shapes the rotor housing and the centre plate share, in the engine's cross-section: the
// epitrochoid running surface, the outer outline with its flat top at z = 32 and the through
// bolts of the outer rim.
#pragma once

#include <vector>

#include "assets/meshgen/engine_shape.h"

namespace meshgen {

constexpr double kHousingTop = 32.0;  // flat top face carrying the manifold flanges
constexpr double kHousingLeft = -39.0;
constexpr double kPortFlangeThickness = 1.4;  // the manifolds' flanges on the top face

struct Mesh;

// The running surface (TrochoidPoint of analysis/rotor_kinematics.h) of the shape's generating
// radius and eccentricity, a from 0 in `samples` equal steps.
std::vector<Vec2> Trochoid(const EngineShape& shape, int samples);
// The running surface's point at housing parameter a (radians).
Vec2 TrochoidAt(const EngineShape& shape, double a);
// Rounded rectangle from y = -39 to yMax and z = zMin to 32.
std::vector<Vec2> HousingOutline(double yMax, double zMin);
// A manifold's port flange lying on the housing top: a rounded plate x +-6.5 about xc, from y0
// to y1, with four bolt holes 4.8 either side of xc; closed, faces outward. On a bank narrower
// than the built-in one it is as much narrower, so it stays on the housing top.
void AddPortFlange(Mesh& mesh, const EngineShape& shape, double xc, double y0, double y1);
// Centres of the ten bolt holes, 3.2 inside the housing's outline.
std::vector<Vec2> BoltCentres();
constexpr double kBoltRadius = 1.0;
constexpr int kBoltSides = 12;  // within 0.035 of the circle: round at every camera distance

}  // namespace meshgen
