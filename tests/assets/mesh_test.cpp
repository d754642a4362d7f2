// The built-in meshes: catalogue bounds, the data set's invariants, outward winding, and the
// geometric facts the scene and the stroke display rely on (running surface, apices, gears,
// injector tips, flanges), plus the per-frame triangle budget.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "assets/catalogue.h"
#include "assets/mesh.h"
#include "base/angles.h"

namespace {

struct V3 {
    double x, y, z;
};
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator*(V3 a, double s) { return {a.x * s, a.y * s, a.z * s}; }
double Dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 Cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double Len(V3 a) { return std::sqrt(Dot(a, a)); }

const MeshDesc& Mesh(PartId id) { return kBuiltinMeshes[static_cast<int>(id)]; }
V3 Pos(const MeshDesc& m, int i) { return {m.positions[i][0], m.positions[i][1], m.positions[i][2]}; }
V3 Nrm(const MeshDesc& m, int i) { return {m.normals[i][0], m.normals[i][1], m.normals[i][2]}; }
V3 FaceNormal(const MeshDesc& m, int t)
{
    const auto& tri = m.positionIndices[t];
    return Cross(Pos(m, tri[1]) - Pos(m, tri[0]), Pos(m, tri[2]) - Pos(m, tri[0]));
}

// Where the ray from `origin` along `dir` meets triangle u (Moeller-Trumbore): false when it
// misses or runs parallel, else the distance along `dir` in *t (which may be negative).
bool RayMeetsTriangle(const MeshDesc& m, int u, V3 origin, V3 dir, double* t)
{
    const auto& q = m.positionIndices[u];
    const V3 a = Pos(m, q[0]), e1 = Pos(m, q[1]) - a, e2 = Pos(m, q[2]) - a;
    const V3 pv = Cross(dir, e2);
    const double det = Dot(e1, pv);
    if (std::fabs(det) < 1e-12)
        return false;
    const V3 tv = origin - a;
    const double bu = Dot(tv, pv) / det;
    if (bu < 0 || bu > 1)
        return false;
    const V3 qv = Cross(tv, e1);
    const double bv = Dot(dir, qv) / det;
    if (bv < 0 || bu + bv > 1)
        return false;
    *t = Dot(e2, qv) / det;
    return true;
}
double AngleDeg(double y, double z)
{
    const double a = std::atan2(z, y) * 180.0 / kPi;
    return a < 0 ? a + 360.0 : a;
}
PartId AllParts(int i) { return static_cast<PartId>(i); }

// Polar radius of the epitrochoid 27.4 (cos a, sin a) + 4 (cos 3a, sin 3a) at a polar angle:
// the curve's polar angle differs from a by less than 9 degrees and grows with it, so a few
// Newton steps from a = angle find the point.
double TrochoidRadiusAt(double angleDeg)
{
    auto point = [](double a) {
        return std::pair<double, double>{27.4 * std::cos(a) + 4 * std::cos(3 * a),
                                         27.4 * std::sin(a) + 4 * std::sin(3 * a)};
    };
    const double target = angleDeg * kPi / 180;
    double a = target;
    for (int i = 0; i < 6; ++i) {
        const auto p = point(a), q = point(a + 1e-6);
        const double f = std::remainder(std::atan2(p.second, p.first) - target, 2 * kPi);
        const double df = std::remainder(std::atan2(q.second, q.first) - std::atan2(p.second, p.first), 2 * kPi) / 1e-6;
        a -= f / df;
    }
    const auto p = point(a);
    return std::hypot(p.first, p.second);
}

// Distance from (y, z) to the epitrochoid.
double DistanceToTrochoid(double y, double z)
{
    static std::vector<std::pair<double, double>> curve;
    if (curve.empty()) {
        for (int i = 0; i < 20000; ++i) {
            const double a = 2 * kPi * i / 20000;
            curve.push_back({27.4 * std::cos(a) + 4 * std::cos(3 * a), 27.4 * std::sin(a) + 4 * std::sin(3 * a)});
        }
    }
    double best = 1e9;
    for (const auto& c : curve)
        best = std::min(best, std::hypot(c.first - y, c.second - z));
    return best;
}

// Groups of vertex angles (degrees, sorted) separated by more than `gapDeg`, counted around.
int CountAngleClusters(std::vector<double> angles, double gapDeg)
{
    if (angles.empty())
        return 0;
    std::sort(angles.begin(), angles.end());
    int clusters = 0;
    for (size_t i = 0; i < angles.size(); ++i) {
        const double next = i + 1 < angles.size() ? angles[i + 1] : angles[0] + 360.0;
        if (next - angles[i] > gapDeg)
            ++clusters;
    }
    return std::max(clusters, 1);  // no gap at all: one group all the way round
}

TEST(BuiltinMeshes, BoundsMatchTheCatalogue)
{
    const struct {
        PartId id;
        double x0, x1, y0, y1, z0, z1;
    } cases[] = {
        {PartId::RotorMark, 18, 19, 19, 20.989, -0.997, 0.997},
        {PartId::RotorBody, 3.7, 19.3, -18.995, 27.4, -23.807, 23.808},
        {PartId::RotorSealRings, 4, 19, -15.5, 15.457, -15.494, 15.5},
        {PartId::RotorHousing, 4, 19, -39, 37.905, -31, 32},
        {PartId::CenterHousing, -3.98, 3.98, -39, 37.919, -30.5, 32},
        {PartId::EccentricShaft, -34.5, 34.5, -15, 15, -10.969, 10.969},
        {PartId::StationaryGear, 14, 20.5, -8.384, 8.384, -8.384, 8.384},
        {PartId::PlugShell, 8.31, 14.692, -12.503, 12.497, -36.3, -24.5},
        {PartId::PlugInsulator, 9.706, 13.296, -10.783, 10.797, -44, -36.3},
        {PartId::PlugTerminal, 10.501, 12.5, -10.002, 9.997, -47, -44},
        {PartId::PlugElectrode, 11.1, 11.9, -9.4, 9.4, -28.7, -24.5},
        {PartId::IntakePlenum, -18, 18, 35, 51, 28, 52},
        {PartId::FuelRail, -18, 14.5, 7.211, 18.526, 49.886, 62},
        {PartId::IntakeRunners, -18, 18, 0.137, 36.953, 32, 52.808},
        {PartId::ExhaustManifold, -47.742, 17.996, -34.875, 5.696, 32, 82.933},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PartName(c.id));
        const MeshDesc& m = Mesh(c.id);
        ASSERT_GT(m.positionCount, 0);
        double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
        for (int i = 0; i < m.positionCount; ++i)
            for (int a = 0; a < 3; ++a) {
                lo[a] = std::min(lo[a], static_cast<double>(m.positions[i][a]));
                hi[a] = std::max(hi[a], static_cast<double>(m.positions[i][a]));
            }
        EXPECT_NEAR(lo[0], c.x0, 0.01);
        EXPECT_NEAR(hi[0], c.x1, 0.01);
        EXPECT_NEAR(lo[1], c.y0, 0.01);
        EXPECT_NEAR(hi[1], c.y1, 0.01);
        EXPECT_NEAR(lo[2], c.z0, 0.01);
        EXPECT_NEAR(hi[2], c.z1, 0.01);
    }
}

TEST(BuiltinMeshes, KeepTheInvariantsOfTheDataSet)
{
    for (int p = 0; p < kPartCount; ++p) {
        SCOPED_TRACE(PartName(AllParts(p)));
        const MeshDesc& m = kBuiltinMeshes[p];
        ASSERT_GT(m.triangleCount, 0);
        ASSERT_NE(m.positions, nullptr);
        ASSERT_NE(m.normals, nullptr);
        // Normals are per vertex: the data set keeps one index array for both, so a normal
        // triple can never drift from its position triple.
        EXPECT_EQ(static_cast<const void*>(m.normalIndices), static_cast<const void*>(m.positionIndices));
        std::vector<bool> used(m.positionCount, false);
        int outOfRange = 0;
        for (int t = 0; t < m.triangleCount; ++t) {
            for (int k = 0; k < 3; ++k) {
                const int i = m.positionIndices[t][k];
                if (i < 0 || i >= m.positionCount) {
                    ++outOfRange;
                } else {
                    used[i] = true;
                }
            }
        }
        EXPECT_EQ(outOfRange, 0);
        EXPECT_EQ(std::count(used.begin(), used.end(), false), 0) << "unused positions";
        int notUnit = 0;
        for (int i = 0; i < m.positionCount; ++i)
            if (std::fabs(Len(Nrm(m, i)) - 1.0) > 1e-5)
                ++notUnit;
        EXPECT_EQ(notUnit, 0) << "normals of other than unit length";
    }
}

// A triangle runs outward when its corners turn counter-clockwise about the side its vertex
// normals point to. Degenerate triangles count as exceptions.
TEST(BuiltinMeshes, TrianglesRunCounterClockwiseAroundTheirNormals)
{
    for (int p = 0; p < kPartCount; ++p) {
        SCOPED_TRACE(PartName(AllParts(p)));
        const MeshDesc& m = kBuiltinMeshes[p];
        int wrong = 0;
        for (int t = 0; t < m.triangleCount; ++t) {
            const auto& tri = m.positionIndices[t];
            const V3 n = Nrm(m, tri[0]) + Nrm(m, tri[1]) + Nrm(m, tri[2]);
            if (!(Dot(FaceNormal(m, t), n) > 0))
                ++wrong;
        }
        EXPECT_LE(wrong, std::max(1, m.triangleCount / 1000)) << "of " << m.triangleCount;
    }
}

// No part folds over itself or lays two faces on one another: with the copies of a position at
// sharp edges welded (within 0.001), every directed edge belongs to one triangle at most. A fold
// turned round by the winding rule shows as an edge used twice in one direction.
TEST(BuiltinMeshes, NoDirectedEdgeIsUsedTwice)
{
    for (int p = 0; p < kPartCount; ++p) {
        SCOPED_TRACE(PartName(AllParts(p)));
        const MeshDesc& m = kBuiltinMeshes[p];
        // Weld: positions sorted by x, each joined to the first earlier one within 0.001.
        std::vector<int> order(m.positionCount), weld(m.positionCount);
        for (int i = 0; i < m.positionCount; ++i)
            order[i] = i;
        std::sort(order.begin(), order.end(), [&](int a, int b) { return m.positions[a][0] < m.positions[b][0]; });
        for (int k = 0; k < m.positionCount; ++k) {
            const int i = order[k];
            weld[i] = i;
            for (int j = k - 1; j >= 0 && Pos(m, i).x - Pos(m, order[j]).x <= 1e-3; --j)
                if (Len(Pos(m, i) - Pos(m, order[j])) <= 1e-3)
                    weld[i] = weld[order[j]];
        }
        std::vector<std::pair<int, int>> edges;
        for (int t = 0; t < m.triangleCount; ++t)
            for (int k = 0; k < 3; ++k) {
                const int a = weld[m.positionIndices[t][k]], b = weld[m.positionIndices[t][(k + 1) % 3]];
                if (a != b)
                    edges.push_back({a, b});
            }
        std::sort(edges.begin(), edges.end());
        const auto doubled = std::adjacent_find(edges.begin(), edges.end());
        int count = 0;
        for (size_t i = 1; i < edges.size(); ++i)
            count += edges[i] == edges[i - 1];
        EXPECT_EQ(count, 0) << "directed edges used twice, the first from "
                            << (doubled == edges.end() ? 0.0 : Pos(m, doubled->first).x) << ", "
                            << (doubled == edges.end() ? 0.0 : Pos(m, doubled->first).y) << ", "
                            << (doubled == edges.end() ? 0.0 : Pos(m, doubled->first).z);
    }
}

// Normals point out of the part: a ray leaving a face along its normal crosses the part's
// surface an even number of times. Overlapping pieces (a seal standing in the rotor, the hex on
// the plug body) hide a few faces inside other pieces, where the count is odd; an inverted
// surface would make most of its faces odd.
TEST(BuiltinMeshes, NormalsPointOutOfTheParts)
{
    for (int p = 0; p < kPartCount; ++p) {
        SCOPED_TRACE(PartName(AllParts(p)));
        const MeshDesc& m = kBuiltinMeshes[p];
        const int step = std::max(1, m.triangleCount / 400);
        int rays = 0, odd = 0;
        for (int t = 0; t < m.triangleCount; t += step) {
            const auto& tri = m.positionIndices[t];
            const V3 face = FaceNormal(m, t);
            if (Len(face) < 1e-9)
                continue;
            const V3 dir = face * (1.0 / Len(face));
            const V3 origin = (Pos(m, tri[0]) + Pos(m, tri[1]) + Pos(m, tri[2])) * (1.0 / 3) + dir * 1e-4;
            int hits = 0;
            for (int u = 0; u < m.triangleCount; ++u) {
                double t = 0;
                if (RayMeetsTriangle(m, u, origin, dir, &t) && t > 1e-6)
                    ++hits;
            }
            ++rays;
            if (hits % 2)
                ++odd;
        }
        EXPECT_LE(odd, rays / 10) << "rays with an odd count, of " << rays;
    }
}

// Nothing of the housing reaches into the rotor's space, and its running surface lies on the
// epitrochoid all the way round.
TEST(BuiltinMeshes, HousingRunningSurfaceFollowsTheEpitrochoid)
{
    const MeshDesc& m = Mesh(PartId::RotorHousing);
    std::vector<double> onSurface;
    double deepest = 0;
    for (int i = 0; i < m.positionCount; ++i) {
        const V3 p = Pos(m, i);
        const double a = AngleDeg(p.y, p.z);
        deepest = std::max(deepest, TrochoidRadiusAt(a) - std::hypot(p.y, p.z));
        if (DistanceToTrochoid(p.y, p.z) <= 0.25)
            onSurface.push_back(a);
    }
    EXPECT_LE(deepest, 0.25);
    EXPECT_GT(onSurface.size(), 360u);
    EXPECT_EQ(CountAngleClusters(onSurface, 2.0), 1) << "the surface must run all the way round";
}

// Where the scene puts a point (y, z) of a rotor-group mesh at rotor angle r (radians) in each
// bank: the front rotor turned by -r about its centre 4 (cos 3r, -sin 3r); the rear one first
// given a half turn about Z (y to -y), then turned the same way about the opposite centre.
struct Pose {
    const char* bank;
    double sign;  // +1 front, -1 rear
};
const Pose kBanks[] = {{"front", 1}, {"rear", -1}};
std::pair<double, double> RotorPoint(const Pose& bank, double r, double y, double z)
{
    y *= bank.sign;  // the rear rotor's half turn about Z
    const double cy = bank.sign * 4 * std::cos(3 * r), cz = -bank.sign * 4 * std::sin(3 * r);
    return {cy + std::cos(-r) * y - std::sin(-r) * z, cz + std::sin(-r) * y + std::cos(-r) * z};
}

// Turned by the engine's kinematics, each rotor stays inside the running surface of its bank's
// housing (the rear housing is the front one moved along X) and its apices ride on it. The apex
// seals are 0.31 wide with flat tops; as a seal leans (up to 26 degrees) its leading corner
// passes up to 0.075 beyond the apex's path, hidden in the housing wall.
TEST(BuiltinMeshes, RotorClearsTheRunningSurfaceAtEveryAngle)
{
    const MeshDesc& m = Mesh(PartId::RotorBody);
    for (const Pose& bank : kBanks) {
        SCOPED_TRACE(bank.bank);
        double worst = -1e9;
        for (int deg = 0; deg < 360; deg += 2) {
            const double r = deg * kPi / 180;
            for (int i = 0; i < m.positionCount; ++i) {
                const V3 p = Pos(m, i);
                const auto [y, z] = RotorPoint(bank, r, p.y, p.z);
                worst = std::max(worst, std::hypot(y, z) - TrochoidRadiusAt(AngleDeg(y, z)));
            }
        }
        EXPECT_LE(worst, 0.08);
        EXPECT_GE(worst, -0.02) << "the apices must reach the surface";
    }
}

// A gear's tooth loop in its outer face (x = faceX), as (angle, point) sorted round its centre;
// the loops are star-shaped about it.
struct Loop {
    std::vector<std::pair<double, std::pair<double, double>>> points;
    // Distance from the centre to the loop along the direction `angleDeg`.
    double RadiusAt(double angleDeg) const
    {
        const double a = std::fmod(angleDeg + 360.0, 360.0);
        size_t i = 0;
        while (i + 1 < points.size() && points[i + 1].first <= a)
            ++i;
        const auto& p = points[i].second;
        const auto& q = points[(i + 1) % points.size()].second;
        // The ray from the centre along a meets the segment p-q.
        const double dy = std::cos(a * kPi / 180), dz = std::sin(a * kPi / 180);
        const double ey = q.first - p.first, ez = q.second - p.second;
        const double den = dy * ez - dz * ey;
        return (p.first * ez - p.second * ey) / den;
    }
};
Loop ToothLoop(const MeshDesc& m, double faceX, double r0, double r1)
{
    Loop loop;
    for (int i = 0; i < m.positionCount; ++i) {
        const V3 p = Pos(m, i);
        const double r = std::hypot(p.y, p.z);
        if (std::fabs(p.x - faceX) < 1e-4 && r > r0 && r < r1)
            loop.points.push_back({AngleDeg(p.y, p.z), {p.y, p.z}});
    }
    std::sort(loop.points.begin(), loop.points.end());
    loop.points.erase(std::unique(loop.points.begin(), loop.points.end()), loop.points.end());
    return loop;
}

// The rotor's 60-tooth internal gear rolls on the fixed 40-tooth gear: at every rotor angle, in
// both banks, the teeth are in mesh (the rotor's teeth reach well inside the fixed gear's tip
// circle) and neither gear's teeth cut into the other's. The rear fixed gear is the front one
// turned half round Z, as the scene draws it.
TEST(BuiltinMeshes, GearsMeshAtEveryAngleInBothBanks)
{
    const Loop rotorGear = ToothLoop(Mesh(PartId::RotorBody), 19.0, 11.5, 12.5);
    const Loop fixedGear = ToothLoop(Mesh(PartId::StationaryGear), 19.0, 7.5, 8.5);
    ASSERT_EQ(rotorGear.points.size(), 360u);
    ASSERT_EQ(fixedGear.points.size(), 240u);
    for (const Pose& bank : kBanks) {
        SCOPED_TRACE(bank.bank);
        double worstCut = 0, shallowest = 0;
        for (int tenth = 0; tenth < 3600; tenth += 5) {
            const double r = tenth / 10.0 * kPi / 180;
            // Rotor teeth in the engine frame, against the fixed gear (its rear copy has y -> -y).
            double deepest = 1e9;
            for (const auto& [a, p] : rotorGear.points) {
                auto [y, z] = RotorPoint(bank, r, p.first, p.second);
                deepest = std::min(deepest, std::hypot(y, z));
                const double fy = bank.sign * y;
                worstCut = std::max(worstCut, fixedGear.RadiusAt(AngleDeg(fy, z)) - std::hypot(fy, z));
            }
            shallowest = std::max(shallowest, deepest);
            // Fixed teeth in the rotor's frame: invert the pose (turn back by +r about the centre).
            const double cy = bank.sign * 4 * std::cos(3 * r), cz = -bank.sign * 4 * std::sin(3 * r);
            for (const auto& [a, p] : fixedGear.points) {
                const double gy = bank.sign * p.first - cy, gz = p.second - cz;
                double y = std::cos(r) * gy - std::sin(r) * gz;
                const double z = std::sin(r) * gy + std::cos(r) * gz;
                y *= bank.sign;
                worstCut = std::max(worstCut, std::hypot(y, z) - rotorGear.RadiusAt(AngleDeg(y, z)));
            }
        }
        // The catalogue's radii put the rotor's tips (11.6 from its centre, 4 off the axis) 0.02
        // inside the fixed gear's root circle (7.62) where they pass the line of centres.
        EXPECT_LE(worstCut, 0.025) << "one gear's teeth cut into the other's";
        EXPECT_LT(shallowest, 8.38 - 0.5) << "the rotor's teeth must reach into the fixed gear's tooth spaces";
    }
}

TEST(BuiltinMeshes, RotorApicesAndFlanks)
{
    const MeshDesc& m = Mesh(PartId::RotorBody);
    std::vector<double> apexAngles;
    double flankMiddle[3] = {0, 0, 0};
    for (int i = 0; i < m.positionCount; ++i) {
        const V3 p = Pos(m, i);
        const double r = std::hypot(p.y, p.z), a = AngleDeg(p.y, p.z);
        if (r > 27.3)
            apexAngles.push_back(a);
        for (int k = 0; k < 3; ++k)
            if (std::fabs(std::remainder(a - (60 + 120 * k), 360.0)) < 0.3)
                flankMiddle[k] = std::max(flankMiddle[k], r);
    }
    EXPECT_EQ(CountAngleClusters(apexAngles, 10.0), 3);
    for (double a : apexAngles) {
        const double off = std::remainder(a, 120.0);
        EXPECT_LT(std::fabs(off), 1.0) << "apex point at " << a << " degrees";
    }
    for (double r : flankMiddle)
        EXPECT_NEAR(r, 19.0, 0.05);
    double highest = 0;
    for (int i = 0; i < m.positionCount; ++i)
        highest = std::max<double>(highest, m.positions[i][1]);
    EXPECT_NEAR(highest, 27.4, 1e-3) << "the first apex lies at +Y";
}

// Radial extents of round pieces about their axes, over the vertices in an X range (lathed
// pieces have vertices only at their profile's steps, so the ranges include those).
TEST(BuiltinMeshes, RoundPiecesHaveTheirRadii)
{
    const struct {
        const char* name;
        PartId id;
        double x0, x1, y, z;  // X range, axis position
        double minR, maxR;    // expected extremes; negative: not checked
    } cases[] = {
        {"rotor bore and apices", PartId::RotorBody, 3.7, 19.3, 0, 0, 11.0, 27.4},
        {"front lobe", PartId::EccentricShaft, 4.5, 12.5, 4, 0, -1, 11.0},
        {"rear lobe", PartId::EccentricShaft, -12.5, -4.5, -4, 0, -1, 11.0},
        {"front shaft core", PartId::EccentricShaft, 13.01, 28.0, 0, 0, -1, 3.0},
        {"rear shaft core", PartId::EccentricShaft, -28.0, -13.01, 0, 0, -1, 3.0},
        {"front splines", PartId::EccentricShaft, 28.1, 34.5, 0, 0, -1, 2.5},
        {"rear splines", PartId::EccentricShaft, -34.5, -28.1, 0, 0, -1, 2.5},
        {"gear teeth", PartId::StationaryGear, 14.0, 19.0, 0, 0, 3.1, 8.38},
        {"gear sleeve", PartId::StationaryGear, 19.01, 20.5, 0, 0, 3.1, 4.0},
        {"centre plate hole", PartId::CenterHousing, -3.98, 3.98, 0, 0, 8.0, -1},
        {"seal rings", PartId::RotorSealRings, 4, 19, 0, 0, 14.0, 15.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshDesc& m = Mesh(c.id);
        double lo = 1e9, hi = 0;
        for (int i = 0; i < m.positionCount; ++i) {
            const V3 p = Pos(m, i);
            if (p.x < c.x0 - 1e-4 || p.x > c.x1 + 1e-4)
                continue;
            const double r = std::hypot(p.y - c.y, p.z - c.z);
            lo = std::min(lo, r);
            hi = std::max(hi, r);
        }
        if (c.minR >= 0) {
            EXPECT_NEAR(lo, c.minR, 0.02);
        }
        if (c.maxR >= 0) {
            EXPECT_NEAR(hi, c.maxR, 0.02);
        }
    }
}

// Teeth counted as groups of vertices at the tip radius around the axis.
TEST(BuiltinMeshes, GearsHaveTheirTeeth)
{
    const struct {
        const char* name;
        PartId id;
        double x0, x1, tipR;
        int teeth;
    } cases[] = {
        {"rotor internal gear", PartId::RotorBody, 13.5, 19.0, 11.6, 60},
        {"stationary gear", PartId::StationaryGear, 14.0, 19.0, 8.38, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshDesc& m = Mesh(c.id);
        std::vector<double> tips;
        for (int i = 0; i < m.positionCount; ++i) {
            const V3 p = Pos(m, i);
            if (p.x < c.x0 - 1e-4 || p.x > c.x1 + 1e-4)
                continue;
            if (std::fabs(std::hypot(p.y, p.z) - c.tipR) < 0.01)
                tips.push_back(AngleDeg(p.y, p.z));
        }
        EXPECT_EQ(CountAngleClusters(tips, 0.4 * 360.0 / c.teeth), c.teeth);
    }
}

// With the rotor at rest, where the pitch circles touch (angle 180, radius 8) the fixed gear has
// a tooth and the rotor's gear a gap, so the teeth interleave as the rotor rolls.
TEST(BuiltinMeshes, GearTeethInterleaveAtTheContact)
{
    auto radiusNearest = [](const MeshDesc& m, double yc, double angleDeg, double x) {
        double best = 1e9, r = 0;
        for (int i = 0; i < m.positionCount; ++i) {
            const V3 p = Pos(m, i);
            if (std::fabs(p.x - x) > 1e-4)
                continue;
            const double rr = std::hypot(p.y - yc, p.z);
            if (rr < 7.0 || rr > 13.0)
                continue;  // the teeth only: not the hub's walls, not the ring
            const double d = std::fabs(std::remainder(AngleDeg(p.y - yc, p.z) - angleDeg, 360.0));
            if (d < best)
                best = d, r = rr;
        }
        return r;
    };
    EXPECT_NEAR(radiusNearest(Mesh(PartId::StationaryGear), 0, 180, 19.0), 8.38, 0.01);
    EXPECT_NEAR(radiusNearest(Mesh(PartId::RotorBody), 0, 180, 19.0), 12.4, 0.01);
}

TEST(BuiltinMeshes, InjectorTipsWhereTheSprayStarts)
{
    const MeshDesc& m = Mesh(PartId::FuelRail);
    for (double x : {11.5, -11.5}) {
        SCOPED_TRACE(x);
        double nearest = 1e9, lowest = 1e9;
        for (int i = 0; i < m.positionCount; ++i) {
            const V3 p = Pos(m, i);
            nearest = std::min(nearest, Len(p - V3{x, 9.1, 49.886}));
            if (std::fabs(p.x - x) < 3)
                lowest = std::min(lowest, p.z);
        }
        EXPECT_LT(nearest, 1e-3);
        EXPECT_NEAR(lowest, 49.886, 1e-3) << "the tip is the injector's lowest point";
    }
}

// The faces that look down at z = 32 (the flanges on the housing top) and the exhaust's outlet
// face looking to -X at x = -47.742, by their extent.
TEST(BuiltinMeshes, FlangesSitWhereTheyMount)
{
    const struct {
        const char* name;
        PartId id;
        V3 faceNormal;
        double plane;           // the coordinate along the normal's axis
        double a0, a1, b0, b1;  // extent in the other two axes (x, y for z faces; y, z for x faces)
    } cases[] = {
        {"front intake flange", PartId::IntakeRunners, {0, 0, -1}, 32, 5, 18, 0.14, 16.86},
        {"rear intake flange", PartId::IntakeRunners, {0, 0, -1}, 32, -18, -5, 0.14, 16.86},
        {"front exhaust flange", PartId::ExhaustManifold, {0, 0, -1}, 32, 5, 18, -17.86, -1.14},
        {"rear exhaust flange", PartId::ExhaustManifold, {0, 0, -1}, 32, -18, -5, -17.86, -1.14},
        {"exhaust outlet", PartId::ExhaustManifold, {-1, 0, 0}, -47.742, -30.5, -22.1, 62.7, 70.8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const MeshDesc& m = Mesh(c.id);
        const bool zFace = c.faceNormal.z != 0;
        double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
        int count = 0;
        for (int i = 0; i < m.positionCount; ++i) {
            const V3 p = Pos(m, i);
            if (Dot(Nrm(m, i), c.faceNormal) < 0.999)
                continue;
            if (std::fabs((zFace ? p.z : p.x) - c.plane) > 1e-3)
                continue;
            const double a = zFace ? p.x : p.y, b = zFace ? p.y : p.z;
            if (zFace && (a < c.a0 - 1 || a > c.a1 + 1))
                continue;  // the other bank's flange
            lo[0] = std::min(lo[0], a), hi[0] = std::max(hi[0], a);
            lo[1] = std::min(lo[1], b), hi[1] = std::max(hi[1], b);
            ++count;
        }
        ASSERT_GT(count, 3);
        EXPECT_NEAR(lo[0], c.a0, 0.01);
        EXPECT_NEAR(hi[0], c.a1, 0.01);
        EXPECT_NEAR(lo[1], c.b0, 0.01);
        EXPECT_NEAR(hi[1], c.b1, 0.01);
    }
}

// A ring of a port stream of the stroke display: centre and radius, in the frame of the part that
// carries it.
struct StreamRing {
    double x, y, z, r;
};
// The exhaust streams of both banks, and the intake stream and the injector's spray of the front
// bank (the rear bank's are the same 23 along -X), ring 0 first: from the exhaust ports out, from
// the plenum into the intake port, from the injector tip down into the port.
const StreamRing kExhaustFrontStream[] = {
    {11.5, -12.7, 22.9, 4.1},  {11.5, -9.5, 32.0, 4.4},   {11.5, -7.5, 43.5, 4.5},  {12.2, -6.6, 52.0, 4.3},
    {11.5, -6.5, 58.5, 4.5},   {10.0, -7.1, 62.5, 4.5},   {7.3, -8.3, 66.3, 4.5},   {4.5, -9.2, 68.5, 4.5},
    {1.3, -10.1, 69.6, 4.4},   {-1.8, -10.7, 69.9, 4.4},  {-9.5, -12.7, 68.5, 4.5}, {-16.6, -15.4, 66.1, 4.5},
    {-25.0, -19.7, 62.0, 4.5}, {-41.1, -28.5, 52.6, 4.5},
};
const StreamRing kExhaustRearStream[] = {
    {-11.5, -12.7, 22.9, 4.1}, {-11.5, -9.5, 32.0, 4.4},  {-10.1, -8.8, 37.9, 4.5},  {-8.3, -7.4, 43.6, 4.5},
    {-6.1, -5.4, 48.2, 4.5},   {-3.5, -2.5, 53.5, 4.5},   {-1.6, -0.5, 58.8, 4.4},   {-0.7, 0.5, 64.1, 4.4},
    {-0.9, 0.5, 67.1, 4.5},    {-2.0, -0.4, 70.4, 4.5},   {-6.7, -4.2, 76.1, 4.4},   {-9.5, -6.5, 77.5, 4.5},
    {-13.1, -9.0, 77.9, 4.4},  {-16.4, -11.8, 77.4, 4.1}, {-26.5, -18.5, 72.5, 4.5}, {-44.5, -28.5, 62.0, 4.5},
};
const StreamRing kIntakeStream[] = {
    {11.5, 36.5, 43.0, 4.5}, {11.5, 27.5, 44.0, 4.5}, {11.5, 20.5, 47.0, 4.5},
    {11.4, 15.9, 47.9, 4.3}, {11.5, 10.8, 46.6, 4.5}, {11.3, 8.4, 43.3, 4.4},
    {11.5, 7.6, 39.0, 4.5},  {11.5, 9.5, 32.0, 4.4},  {11.5, 12.7, 22.9, 4.1},
};
const StreamRing kIntakeSpray[] = {
    {11.5, 9.1, 50.2, 0.3}, {11.5, 8.2, 44.8, 1.4},  {11.5, 7.4, 39.9, 2.5},  {11.5, 7.5, 36.5, 3.8},
    {11.5, 9.2, 32.4, 3.7}, {11.5, 10.9, 28.0, 3.6}, {11.5, 12.6, 23.2, 4.0},
};

// Where a ray from `origin` along `dir` crosses the surface: distance, +1 leaving through a face
// (the face looks along the ray), -1 entering.
void AddCrossings(const MeshDesc& m, V3 origin, V3 dir, std::vector<std::pair<double, int>>& out)
{
    for (int u = 0; u < m.triangleCount; ++u) {
        double t = 0;
        if (RayMeetsTriangle(m, u, origin, dir, &t) && t > 1e-9)
            out.push_back({t, Dot(FaceNormal(m, u), dir) > 0 ? 1 : -1});
    }
}

// How far the ray runs before it leaves the solid made of the given closed pieces (negative: it
// starts outside). The crossings beyond a point count the pieces that hold it, so overlapping
// pieces (a pipe inside the collector, a runner reaching into the plenum) do not end the run.
double DistanceToOutside(const std::vector<const MeshDesc*>& pieces, V3 origin, V3 dir)
{
    std::vector<std::pair<double, int>> crossings;
    for (const MeshDesc* m : pieces)
        AddCrossings(*m, origin, dir, crossings);
    std::sort(crossings.begin(), crossings.end());
    int depth = 0;
    for (const auto& c : crossings)
        depth += c.second;
    if (depth <= 0)
        return -1;
    for (const auto& c : crossings) {
        depth -= c.second;
        if (depth <= 0)
            return c.first;
    }
    return -1;
}

// Each ring of a port stream above the housing's top face lies inside the pipe that carries it:
// from its centre, in sixteen directions across the stream (square to the line through the
// neighbouring rings), the part's surface lies at least the ring's radius away, so the
// translucent stream never shows outside the pipe. The rings at and below the top face are in
// the port and its flange seat.
TEST(BuiltinMeshes, PortStreamsRunInsideTheirPipes)
{
    const struct {
        const char* name;
        std::vector<PartId> parts;
        const StreamRing* rings;
        int count;
        double dx;
    } cases[] = {
        {"front exhaust", {PartId::ExhaustManifold}, kExhaustFrontStream, std::size(kExhaustFrontStream), 0},
        {"rear exhaust", {PartId::ExhaustManifold}, kExhaustRearStream, std::size(kExhaustRearStream), 0},
        {"front intake", {PartId::IntakeRunners, PartId::IntakePlenum}, kIntakeStream, std::size(kIntakeStream), 0},
        {"rear intake", {PartId::IntakeRunners, PartId::IntakePlenum}, kIntakeStream, std::size(kIntakeStream), -23},
        {"front spray", {PartId::IntakeRunners}, kIntakeSpray, std::size(kIntakeSpray), 0},
        {"rear spray", {PartId::IntakeRunners}, kIntakeSpray, std::size(kIntakeSpray), -23},
    };
    constexpr double kHousingTop = 32.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const MeshDesc*> pieces;
        for (PartId id : c.parts)
            pieces.push_back(&Mesh(id));
        int checked = 0;
        for (int i = 0; i < c.count; ++i) {
            const StreamRing& ring = c.rings[i];
            if (ring.z <= kHousingTop + 0.5)
                continue;
            SCOPED_TRACE(i);
            const StreamRing& before = c.rings[std::max(i - 1, 0)];
            const StreamRing& after = c.rings[std::min(i + 1, c.count - 1)];
            V3 along{after.x - before.x, after.y - before.y, after.z - before.z};
            along = along * (1.0 / Len(along));
            V3 u = Cross(along, std::fabs(along.x) < 0.9 ? V3{1, 0, 0} : V3{0, 1, 0});
            u = u * (1.0 / Len(u));
            const V3 v = Cross(along, u);
            const V3 centre{ring.x + c.dx, ring.y, ring.z};
            double nearest = 1e9;
            for (int k = 0; k < 16; ++k) {
                const double a = 2 * kPi * k / 16;
                nearest = std::min(nearest, DistanceToOutside(pieces, centre, u * std::cos(a) + v * std::sin(a)));
            }
            EXPECT_GE(nearest, ring.r) << "ring radius " << ring.r;
            ++checked;
        }
        EXPECT_GE(checked, c.count - 3);
    }
}

// Every frame draws the rotor group, the housing, the gear and the plugs once per bank and the
// other parts once. On two cores with software GL a triangle costs about half a microsecond in
// immediate mode: the budget of 34,000 keeps the meshes' share of the frame within what the
// tick allows beside the stroke display.
TEST(BuiltinMeshes, FrameDrawsAtMost34000Triangles)
{
    const PartId twice[] = {PartId::RotorMark,     PartId::RotorBody,      PartId::RotorSealRings,
                            PartId::RotorHousing,  PartId::StationaryGear, PartId::PlugShell,
                            PartId::PlugInsulator, PartId::PlugTerminal,   PartId::PlugElectrode};
    long total = 0;
    for (int p = 0; p < kPartCount; ++p)
        total += kBuiltinMeshes[p].triangleCount;
    for (PartId id : twice)
        total += Mesh(id).triangleCount;
    EXPECT_LE(total, 34000);
}

TEST(BuiltinMeshes, CatalogueUsesTheBuiltinMeshes)
{
    for (int p = 0; p < kPartCount; ++p) {
        SCOPED_TRACE(PartName(AllParts(p)));
        EXPECT_EQ(&GetPart(AllParts(p)).mesh, &kBuiltinMeshes[p]);
    }
}

}  // namespace
