// Building the port-flow tubes. Each ring is a circle (or, at the ports, an oval) around its
// centre in the plane across the tube's path; the frame across the path is carried from ring to
// ring without twisting, so the corners of neighbouring rings line up. Port rings lie flat in the
// housing's top face (an oval along X and Y at constant z).
#include "assets/flow_tubes.h"

#include <cmath>

namespace {
struct Vec3 {
    float x, y, z;
};
Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 operator*(float s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
Vec3 Normalized(Vec3 a) { return (1.0f / std::sqrt(Dot(a, a))) * a; }

// Ring centres and radii of the intake and exhaust paths, ring 0 first, traced along the runner,
// the plenum side and the manifold; the port ovals are the port openings in the housing.
constexpr FlowRing kIntakeSpray[] = {
    {{11.5f, 9.1f, 50.2f}, 0.3f, 0.3f},
    {{11.5f, 8.2f, 44.8f}, 1.4f, 1.4f},
    {{11.5f, 7.4f, 39.9f}, 2.5f, 2.5f},
    {{11.5f, 7.5f, 36.5f}, 3.8f, 3.8f},
    {{11.5f, 9.2f, 32.4f}, 3.7f, 3.7f},
    {{11.5f, 10.9f, 28.0f}, 3.75f, 3.25f},                          // 7.5 by 6.5, entering the port
    {{11.5f, 12.6f, 23.2f}, 4.75f, 3.0f, FlowRingPlane::PortFace},  // 9.5 by 6.0
};
constexpr FlowRing kIntakeFlow[] = {
    {{11.5f, 36.5f, 43.0f}, 4.5f, 4.5f},
    {{11.5f, 27.5f, 44.0f}, 4.5f, 4.5f},
    {{11.5f, 20.5f, 47.0f}, 4.5f, 4.5f},
    {{11.4f, 15.9f, 47.9f}, 4.3f, 4.3f},
    {{11.5f, 10.8f, 46.6f}, 4.5f, 4.5f},
    {{11.3f, 8.4f, 43.3f}, 4.4f, 4.4f},
    {{11.5f, 7.6f, 39.0f}, 4.5f, 4.5f},
    {{11.5f, 9.5f, 32.0f}, 4.4f, 4.4f},
    {{11.5f, 12.7f, 22.9f}, 4.95f, 3.1f, FlowRingPlane::PortFace},  // intake port, 9.9 by 6.2
};
constexpr FlowRing kExhaustFront[] = {
    {{11.5f, -12.7f, 22.9f}, 4.95f, 3.1f, FlowRingPlane::PortFace},  // exhaust port, 9.9 by 6.2
    {{11.5f, -9.5f, 32.0f}, 4.4f, 4.4f},
    {{11.5f, -7.5f, 43.5f}, 4.5f, 4.5f},
    {{12.2f, -6.6f, 52.0f}, 4.3f, 4.3f},
    {{11.5f, -6.5f, 58.5f}, 4.5f, 4.5f},
    {{10.0f, -7.1f, 62.5f}, 4.5f, 4.5f},
    {{7.3f, -8.3f, 66.3f}, 4.5f, 4.5f},
    {{4.5f, -9.2f, 68.5f}, 4.5f, 4.5f},
    {{1.3f, -10.1f, 69.6f}, 4.4f, 4.4f},
    {{-1.8f, -10.7f, 69.9f}, 4.4f, 4.4f},
    {{-9.5f, -12.7f, 68.5f}, 4.5f, 4.5f},
    {{-16.6f, -15.4f, 66.1f}, 4.5f, 4.5f},
    {{-25.0f, -19.7f, 62.0f}, 4.5f, 4.5f},
    {{-41.1f, -28.5f, 52.6f}, 4.5f, 4.5f},
};
constexpr FlowRing kExhaustRear[] = {
    {{-11.5f, -12.7f, 22.9f}, 4.95f, 3.1f, FlowRingPlane::PortFace},  // exhaust port, 9.9 by 6.2
    {{-11.5f, -9.5f, 32.0f}, 4.4f, 4.4f},
    {{-10.1f, -8.8f, 37.9f}, 4.5f, 4.5f},
    {{-8.3f, -7.4f, 43.6f}, 4.5f, 4.5f},
    {{-6.1f, -5.4f, 48.2f}, 4.5f, 4.5f},
    {{-3.5f, -2.5f, 53.5f}, 4.5f, 4.5f},
    {{-1.6f, -0.5f, 58.8f}, 4.4f, 4.4f},
    {{-0.7f, 0.5f, 64.1f}, 4.4f, 4.4f},
    {{-0.9f, 0.5f, 67.1f}, 4.5f, 4.5f},
    {{-2.0f, -0.4f, 70.4f}, 4.5f, 4.5f},
    {{-6.7f, -4.2f, 76.1f}, 4.4f, 4.4f},
    {{-9.5f, -6.5f, 77.5f}, 4.5f, 4.5f},
    {{-13.1f, -9.0f, 77.9f}, 4.4f, 4.4f},
    {{-16.4f, -11.8f, 77.4f}, 4.1f, 4.1f},
    {{-26.5f, -18.5f, 72.5f}, 4.5f, 4.5f},
    {{-44.5f, -28.5f, 62.0f}, 4.5f, 4.5f},
};

float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

void Store(float out[3], Vec3 v)
{
    out[0] = v.x;
    out[1] = v.y;
    out[2] = v.z;
}

Vec3 Centre(const FlowRing& r) { return {r.centre[0], r.centre[1], r.centre[2]}; }
}  // namespace

FlowTube BuildFlowTube(const FlowPath& path)
{
    const FlowRing* spec = path.rings;
    const int N = path.count;
    const FlowWinding winding = path.winding;
    FlowTube tube{};
    tube.rings = N;
    const Vec3 xAxis{1.0f, 0.0f, 0.0f};
    Vec3 across{};
    for (int r = 0; r < N; ++r) {
        const Vec3 ahead = Centre(spec[r < N - 1 ? r + 1 : r]);
        const Vec3 behind = Centre(spec[r > 0 ? r - 1 : r]);
        const Vec3 t = Normalized(ahead - behind);
        // The first ring's across axis is perpendicular to the engine axis; later rings carry the
        // previous one over, so the tube does not twist where its path turns along X.
        across = Normalized(r == 0 ? Cross(t, xAxis) : across - Dot(across, t) * t);
        Vec3 side = winding == FlowWinding::Forward ? Cross(across, t) : Cross(t, across);
        Vec3 a = across;
        if (spec[r].plane == FlowRingPlane::PortFace) {
            a = {0.0f, Sign(across.y), 0.0f};
            side = {Sign(side.x), 0.0f, 0.0f};
        }
        for (int k = 0; k < kFlowRingPoints - 1; ++k) {
            const float phi = static_cast<float>(k) * 0.7853982f;  // 45 degrees
            const float c = std::cos(phi);
            const float s = std::sin(phi);
            const Vec3 offset = (spec[r].halfAcross * c) * a + (spec[r].halfSide * s) * side;
            // Outward normal of the ellipse; of unit length, pointing away from the tube's path.
            const Vec3 normal = Normalized((c / spec[r].halfAcross) * a + (s / spec[r].halfSide) * side);
            Store(tube.positions[r][k], Centre(spec[r]) + offset);
            Store(tube.normals[r][k], normal);
        }
        for (int c = 0; c < 3; ++c) {
            tube.positions[r][kFlowRingPoints - 1][c] = tube.positions[r][0][c];
            tube.normals[r][kFlowRingPoints - 1][c] = tube.normals[r][0][c];
        }
    }
    return tube;
}

namespace {
template <int N>
constexpr FlowPath Path(const FlowRing (&rings)[N], FlowWinding winding)
{
    static_assert(N >= 2 && N <= kFlowMaxRings);
    return {rings, N, winding};
}
}  // namespace

FlowPath IntakeSprayPath() { return Path(kIntakeSpray, FlowWinding::Reversed); }
FlowPath IntakeFlowPath() { return Path(kIntakeFlow, FlowWinding::Forward); }
FlowPath ExhaustFrontPath() { return Path(kExhaustFront, FlowWinding::Forward); }
FlowPath ExhaustRearPath() { return Path(kExhaustRear, FlowWinding::Forward); }

const FlowTube& IntakeSprayTube()
{
    static const FlowTube tube = BuildFlowTube(IntakeSprayPath());
    return tube;
}

const FlowTube& IntakeFlowTube()
{
    static const FlowTube tube = BuildFlowTube(IntakeFlowPath());
    return tube;
}

const FlowTube& ExhaustFrontTube()
{
    static const FlowTube tube = BuildFlowTube(ExhaustFrontPath());
    return tube;
}

const FlowTube& ExhaustRearTube()
{
    static const FlowTube tube = BuildFlowTube(ExhaustRearPath());
    return tube;
}
