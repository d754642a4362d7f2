// Surface builders: every surface is a grid of vertex rows (or a triangulated flat face), its
// triangles oriented by Mesh::Triangle from the normals given here.
#include "assets/meshgen/shapes.h"

#include <algorithm>
#include <stdexcept>

#include "assets/meshgen/earcut.h"

namespace meshgen {
namespace {

double SignedArea(const std::vector<Vec2>& loop)
{
    double a = 0;
    for (size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++)
        a += Cross(loop[j], loop[i]);
    return a / 2;
}

// Vertex rows a and b (same length, closed around) joined by quads.
void JoinRows(Mesh& mesh, const std::vector<int>& a, const std::vector<int>& b, bool closed)
{
    const size_t n = a.size();
    const size_t last = closed ? n : n - 1;
    for (size_t j = 0; j < last; ++j) {
        const size_t k = (j + 1) % n;
        mesh.Quad(a[j], a[k], b[k], b[j]);
    }
}

}  // namespace

void Lathe(Mesh& mesh, const Axis& axis, const std::vector<ProfilePoint>& profile, int segments, double startDeg)
{
    const size_t n = profile.size();
    std::vector<Vec2> segNormal(n - 1);  // (along, radius) normal of each profile segment
    for (size_t i = 0; i + 1 < n; ++i) {
        const Vec2 d{profile[i + 1].along - profile[i].along, profile[i + 1].radius - profile[i].radius};
        segNormal[i] = Normalize(Vec2{-d.y, d.x});
    }
    auto ring = [&](size_t i, Vec2 n2) {
        std::vector<int> ids(segments);
        for (int j = 0; j < segments; ++j) {
            const Vec3 radial = axis.Radial(startDeg + 360.0 * j / segments);
            const Vec3 p = axis.origin + axis.dir * profile[i].along + radial * profile[i].radius;
            ids[j] = mesh.Add(p, axis.dir * n2.x + radial * n2.y);
        }
        return ids;
    };
    std::vector<int> prev;
    for (size_t s = 0; s + 1 < n; ++s) {
        // Start row of this segment: shared with the previous segment where the profile is smooth.
        std::vector<int> start;
        if (s == 0 || profile[s].sharp) {
            start = ring(s, segNormal[s]);
        } else {
            start = prev;
        }
        std::vector<int> end;
        if (s + 2 == n || profile[s + 1].sharp) {
            end = ring(s + 1, segNormal[s]);
        } else {
            end = ring(s + 1, Normalize(segNormal[s] + segNormal[s + 1]));
        }
        JoinRows(mesh, start, end, true);
        prev = end;
    }
}

void LoopWall(Mesh& mesh, const Frame& frame, const std::vector<Vec2>& loop, double d0, double d1, bool facingOut,
              double creaseDeg, const std::function<bool(size_t)>& leaveOpen)
{
    const size_t n = loop.size();
    // Edge i runs from loop[i] to loop[i + 1]; its normal points out of the loop.
    const double turn = SignedArea(loop) > 0 ? 1 : -1;
    std::vector<Vec2> edgeNormal(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 d = Normalize(loop[(i + 1) % n] - loop[i]);
        Vec2 out{d.y * turn, -d.x * turn};
        edgeNormal[i] = facingOut ? out : out * -1.0;
    }
    const Vec3 depthDir = frame.Normal();
    const double cosCrease = std::cos(Radians(creaseDeg));
    auto column = [&](size_t i, Vec2 n2) {
        const Vec3 n3 = frame.u * n2.x + frame.v * n2.y;
        const Vec3 p = frame.Map(loop[i]);
        return std::pair<int, int>{mesh.Add(p + depthDir * d0, n3), mesh.Add(p + depthDir * d1, n3)};
    };
    std::vector<std::pair<int, int>> startCol(n), endCol(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 before = edgeNormal[(i + n - 1) % n], after = edgeNormal[i];
        if (Dot(before, after) < cosCrease) {
            endCol[i] = column(i, before);
            startCol[i] = column(i, after);
        } else {
            startCol[i] = endCol[i] = column(i, Normalize(before + after));
        }
    }
    for (size_t i = 0; i < n; ++i) {
        if (leaveOpen && leaveOpen(i))
            continue;
        const auto s = startCol[i], e = endCol[(i + 1) % n];
        mesh.Quad(s.first, e.first, e.second, s.second);
    }
}

void FlatFace(Mesh& mesh, const Frame& frame, const std::vector<std::vector<Vec2>>& loops, double depth,
              bool facingFrameNormal)
{
    const Vec3 normal = facingFrameNormal ? frame.Normal() : -frame.Normal();
    const Vec3 offset = frame.Normal() * depth;
    const int base = static_cast<int>(mesh.positions.size());
    for (const auto& loop : loops)
        for (Vec2 p : loop)
            mesh.Add(frame.Map(p) + offset, normal);
    double expected = 0, covered = 0;
    for (size_t i = 0; i < loops.size(); ++i)
        expected += (i == 0 ? 1 : -1) * std::fabs(SignedArea(loops[i]));
    std::vector<Vec2> all;
    for (const auto& loop : loops)
        all.insert(all.end(), loop.begin(), loop.end());
    for (const auto& t : Triangulate(loops)) {
        covered += std::fabs(Cross(all[t[1]] - all[t[0]], all[t[2]] - all[t[0]])) / 2;
        mesh.Triangle(base + t[0], base + t[1], base + t[2]);
    }
    // A face that the triangulation left partly open would show as a hole in the part.
    if (std::fabs(covered - expected) > 1e-6 * std::max(1.0, expected))
        throw std::runtime_error("a flat face did not triangulate completely");
}

std::vector<PathFrame> FramesAlong(const Route& route, Vec3 startNormal)
{
    const auto& points = route.points;
    std::vector<PathFrame> frames(points.size());
    Vec3 normal = startNormal;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 t = route.tangents[i];
        normal = Normalize(normal - t * Dot(t, normal));
        frames[i] = PathFrame{points[i], t, normal, Cross(t, normal)};
    }
    return frames;
}

std::vector<PathFrame> FramesFacing(const Route& route, Vec3 reference)
{
    const auto& points = route.points;
    std::vector<PathFrame> frames(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 t = route.tangents[i];
        const Vec3 normal = Normalize(reference - t * Dot(t, reference));
        frames[i] = PathFrame{points[i], t, normal, Cross(t, normal)};
    }
    return frames;
}

Route PipeRoute(const std::vector<Vec3>& corners, const std::vector<double>& bendRadii, double stepDeg)
{
    Route out{{corners.front()}, {Normalize(corners[1] - corners[0])}};
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 p = corners[i];
        const Vec3 d1 = Normalize(p - corners[i - 1]);
        const Vec3 d2 = Normalize(corners[i + 1] - p);
        const double angle = std::acos(std::clamp(Dot(d1, d2), -1.0, 1.0));
        if (angle < 1e-6) {
            out.points.push_back(p);
            out.tangents.push_back(d1);
            continue;
        }
        const double r = bendRadii[i - 1];
        const double tangentLength = r * std::tan(angle / 2);
        const Vec3 a = p - d1 * tangentLength;
        const Vec3 m = Normalize(d2 - d1 * Dot(d1, d2));
        const Vec3 centre = a + m * r;
        const int steps = std::max(2, static_cast<int>(std::ceil(angle / Radians(stepDeg))));
        // Each section stands square to the arc's own tangent, so neighbouring sections meet only
        // on the bend's axis, r from the centre line.
        for (int k = 0; k <= steps; ++k) {
            const double phi = angle * k / steps;
            out.points.push_back(centre - m * (r * std::cos(phi)) + d1 * (r * std::sin(phi)));
            out.tangents.push_back(d1 * std::cos(phi) + m * std::sin(phi));
        }
    }
    out.points.push_back(corners.back());
    out.tangents.push_back(Normalize(corners.back() - corners[corners.size() - 2]));
    return out;
}

std::vector<double> BendsThrough(const std::vector<Vec3>& corners, double maxOffset, double minRadius)
{
    std::vector<double> radii;
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vec3 in = corners[i] - corners[i - 1], out = corners[i + 1] - corners[i];
        const double turn = std::acos(std::clamp(Dot(Normalize(in), Normalize(out)), -1.0, 1.0));
        const double half = std::max(turn / 2, 1e-6);  // a straight-through corner needs no bend
        const double byRuns = 0.45 * std::min(Length(in), Length(out)) / std::tan(half);
        const double byCorner = maxOffset / (1 / std::cos(half) - 1 + 1e-12);
        const double r = std::max(std::min(byRuns, byCorner), minRadius);
        // A bend raised to the least radius may take up to 90 % of the route's first or last run,
        // which no other bend shares.
        const double inShare = i == 1 ? 0.9 : 0.45, outShare = i + 2 == corners.size() ? 0.9 : 0.45;
        if (r * std::tan(half) > std::min(inShare * Length(in), outShare * Length(out)) + 1e-9)
            throw std::runtime_error("a corner's runs are too short for a bend that does not fold");
        radii.push_back(r);
    }
    return radii;
}

void Sweep(Mesh& mesh, const std::vector<PathFrame>& frames, const std::vector<std::vector<Vec2>>& sections,
           bool sharpSides)
{
    const size_t rows = frames.size();
    const size_t cols = sections[0].size();
    auto place = [&](size_t i, Vec2 p) { return frames[i].point + frames[i].normal * p.x + frames[i].binormal * p.y; };
    if (sharpSides) {
        // One strip per side of the polygon, flat across, its normal carried along the path.
        for (size_t j = 0; j < cols; ++j) {
            std::vector<int> a, b;
            for (size_t i = 0; i < rows; ++i) {
                const Vec2 p0 = sections[i][j], p1 = sections[i][(j + 1) % cols];
                const Vec2 d = Normalize(p1 - p0);
                const Vec3 n = frames[i].normal * d.y - frames[i].binormal * d.x;
                a.push_back(mesh.Add(place(i, p0), n));
                b.push_back(mesh.Add(place(i, p1), n));
            }
            JoinRows(mesh, a, b, false);
        }
        return;
    }
    // Smooth: the normal of the swept surface from differences along and around it, turned
    // away from the section's centre.
    std::vector<std::vector<int>> ids(rows, std::vector<int>(cols));
    for (size_t i = 0; i < rows; ++i) {
        Vec2 centre{0, 0};
        for (Vec2 p : sections[i])
            centre = centre + p;
        centre = centre * (1.0 / cols);
        const size_t ia = i == 0 ? 0 : i - 1, ib = i + 1 == rows ? i : i + 1;
        for (size_t j = 0; j < cols; ++j) {
            const Vec2 s = sections[i][j];
            const Vec3 around = place(i, sections[i][(j + 1) % cols]) - place(i, sections[i][(j + cols - 1) % cols]);
            Vec3 along = place(ib, sections[ib][j]) - place(ia, sections[ia][j]);
            if (Length(along) < 1e-12)
                along = frames[i].tangent;
            Vec3 n = Cross(along, around);
            const Vec3 outward = place(i, s) - place(i, centre);
            if (Dot(n, outward) < 0)
                n = -n;
            ids[i][j] = mesh.Add(place(i, s), n);
        }
    }
    for (size_t i = 0; i + 1 < rows; ++i)
        JoinRows(mesh, ids[i], ids[i + 1], true);
}

void SweepCap(Mesh& mesh, const PathFrame& frame, const std::vector<Vec2>& section, bool facingForward)
{
    const Frame plane{frame.point, frame.normal, frame.binormal};  // normal x binormal = tangent
    FlatFace(mesh, plane, {section}, 0, facingForward);
}

void RoundedBox(Mesh& mesh, Vec3 center, Vec3 half, double radius, int bandSteps)
{
    const double h[3] = {half.x, half.y, half.z};
    std::vector<double> samples[3];
    for (int axis = 0; axis < 3; ++axis) {
        const double flat = h[axis] - radius;
        std::vector<double>& s = samples[axis];
        for (int k = bandSteps; k >= 1; --k)
            s.push_back(-flat - radius * std::tan(Radians(45.0 * k / bandSteps)));
        s.push_back(-flat);
        s.push_back(flat);
        for (int k = 1; k <= bandSteps; ++k)
            s.push_back(flat + radius * std::tan(Radians(45.0 * k / bandSteps)));
    }
    auto vertex = [&](double q0, double q1, double q2) {
        const double q[3] = {q0, q1, q2};
        double inner[3], off[3];
        for (int a = 0; a < 3; ++a) {
            inner[a] = std::clamp(q[a], -(h[a] - radius), h[a] - radius);
            off[a] = q[a] - inner[a];
        }
        const Vec3 n = Normalize(Vec3{off[0], off[1], off[2]});
        return mesh.Add(center + Vec3{inner[0], inner[1], inner[2]} + n * radius, n);
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int a1 = (axis + 1) % 3, a2 = (axis + 2) % 3;
        for (double side : {-h[axis], h[axis]}) {
            std::vector<std::vector<int>> grid;
            for (double s1 : samples[a1]) {
                std::vector<int> row;
                for (double s2 : samples[a2]) {
                    double q[3];
                    q[axis] = side;
                    q[a1] = s1;
                    q[a2] = s2;
                    row.push_back(vertex(q[0], q[1], q[2]));
                }
                grid.push_back(row);
            }
            for (size_t i = 0; i + 1 < grid.size(); ++i)
                JoinRows(mesh, grid[i], grid[i + 1], false);
        }
    }
}

std::vector<Vec2> CircleLoop(Vec2 center, double radius, int segments, double startDeg)
{
    std::vector<Vec2> loop;
    for (int j = 0; j < segments; ++j)
        loop.push_back(center + Dir(startDeg + 360.0 * j / segments) * radius);
    return loop;
}

std::vector<Vec2> RoundedRectLoop(double a0, double a1, double b0, double b1, double radius, int arcSteps)
{
    const Vec2 centres[4] = {{a1 - radius, b0 + radius},
                             {a1 - radius, b1 - radius},
                             {a0 + radius, b1 - radius},
                             {a0 + radius, b0 + radius}};
    std::vector<Vec2> loop;
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k <= arcSteps; ++k)
            loop.push_back(centres[c] + Dir(-90.0 + 90.0 * c + 90.0 * k / arcSteps) * radius);
    return loop;
}

std::vector<Vec2> GearLoop(int teeth, double rootR, double tipR, double phaseDeg)
{
    // One pitch: flank, tip land, flank, and the gap land up to the next tooth. The flank's
    // middle point stands a little towards the tip so the tooth looks convex. The lands are
    // single chords: over a third of a pitch they leave their circle by less than 0.01 on
    // every gear of the engine, so points in their middles would add triangles and nothing
    // to the picture. A tooth is a little under half a pitch thick halfway up, so two gears
    // of one pitch whose tooth heights meet roll without their flanks cutting into each other.
    const double mid = rootR + 0.6 * (tipR - rootR);
    const struct {
        double u, r;
    } pitch[] = {{-0.34, rootR}, {-0.22, mid}, {-0.12, tipR}, {0.12, tipR}, {0.22, mid}, {0.34, rootR}};
    std::vector<Vec2> loop;
    const double step = 360.0 / teeth;
    for (int k = 0; k < teeth; ++k)
        for (const auto& p : pitch)
            loop.push_back(Dir(phaseDeg + step * (k + p.u)) * p.r);
    return loop;
}

std::vector<Vec2> Reversed(std::vector<Vec2> loop)
{
    std::reverse(loop.begin(), loop.end());
    return loop;
}

}  // namespace meshgen
