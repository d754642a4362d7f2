// A mesh cut by a plane X = const and seen from the engine axis along evenly spaced rays: the
// cross-sections that the chamber volumes and the port timing read the housing and rotor from.
// Pure geometry on the built-in mesh format: no GL, no toolkit.
#pragma once

#include <vector>

#include "assets/mesh.h"

struct SectionPoint {
    double y, z;
};
struct SectionSegment {
    SectionPoint a, b;
};

// The section of a mesh's triangles by the plane X = x. A corner on the plane counts as lying on
// its positive side, so every triangle that crosses gives exactly one segment.
std::vector<SectionSegment> MeshSection(const MeshDesc& mesh, double x);

// The rays: ray i leaves the origin at i x kSectionRayStep degrees from +Y towards +Z.
constexpr int kSectionRays = 7200;  // 0.05 degrees apart; the rotor's apices at 0, 120 and 240 lie on rays
constexpr double kSectionRayStep = 360.0 / kSectionRays;

// Per ray, the distance from the origin to the nearest (or farthest) segment it crosses; NaN where
// it crosses none.
std::vector<double> RadialEnvelope(const std::vector<SectionSegment>& segments, bool farthest);
