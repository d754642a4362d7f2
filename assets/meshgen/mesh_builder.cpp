// Mesh assembly: vertices, triangles oriented by their normals, compaction and the invariant
// check run on every generated part before it is written.
#include "assets/meshgen/mesh_builder.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

namespace meshgen {

// Builds a mesh in stages: vertices go in first, triangles then refer to them by index and take
// their winding from the vertex normals, and compaction at the end renumbers what is left. The
// check welds nearby positions before it looks at edges, because a sharp edge holds several
// vertices at one place that differ only in their normals. Indices handed out while building hold
// only until compaction, so it has to come after the last triangle.
int Mesh::Add(Vec3 position, Vec3 normal)
{
    positions.push_back(position);
    normals.push_back(Normalize(normal));
    return static_cast<int>(positions.size()) - 1;
}

void Mesh::Triangle(int a, int b, int c)
{
    // The cross product's length is twice the triangle's area, so the limit below drops areas
    // under 5e-10.
    const Vec3 face = Cross(positions[b] - positions[a], positions[c] - positions[a]);
    const double area2 = Length(face);
    if (area2 < 1e-9)
        return;
    const Vec3 n = normals[a] + normals[b] + normals[c];
    // Swapping two corners reverses the winding. A dot product of exactly zero keeps the order
    // given.
    if (Dot(face, n) < 0)
        std::swap(b, c);
    triangles.push_back({a, b, c});
}

void Mesh::Quad(int a, int b, int c, int d)
{
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void Mesh::Append(const Mesh& other)
{
    // Taken before the insertions, as it is the offset of the other mesh's first vertex: with 10
    // vertices here, its triangle 0, 1, 2 becomes 10, 11, 12.
    const int base = static_cast<int>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    for (const auto& t : other.triangles)
        triangles.push_back({t[0] + base, t[1] + base, t[2] + base});
}

void Mesh::Compact()
{
    std::vector<int> remap(positions.size(), -1);
    std::vector<Vec3> p, n;
    for (auto& t : triangles) {
        for (int& i : t) {
            // New numbers follow first use by the triangles, not the order of adding: a first
            // triangle 5, 2, 7 becomes 0, 1, 2. The reference rewrites the index in place.
            if (remap[i] < 0) {
                remap[i] = static_cast<int>(p.size());
                p.push_back(positions[i]);
                n.push_back(normals[i]);
            }
            i = remap[i];
        }
    }
    positions = std::move(p);
    normals = std::move(n);
}

std::vector<int> WeldedPositions(const Mesh& mesh, double distance)
{
    // Positions are bucketed on a grid of the weld distance; a position joins the first earlier
    // one within the distance in its own or a neighbouring cell.
    std::map<std::tuple<long, long, long>, std::vector<int>> cells;
    std::vector<int> id(mesh.positions.size());
    // Rounding down keeps cells equally wide across zero: at distance 0.001, -0.0004 falls in cell
    // -1 and 0.0004 in cell 0.
    auto cell = [distance](double v) { return static_cast<long>(std::floor(v / distance)); };
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        const Vec3 p = mesh.positions[i];
        const long cx = cell(p.x), cy = cell(p.y), cz = cell(p.z);
        id[i] = static_cast<int>(i);
        bool found = false;
        // Two positions within the distance differ by at most one cell on each axis, so these 27
        // cells are enough.
        for (long dx = -1; dx <= 1 && !found; ++dx)
            for (long dy = -1; dy <= 1 && !found; ++dy)
                for (long dz = -1; dz <= 1 && !found; ++dz) {
                    const auto it = cells.find({cx + dx, cy + dy, cz + dz});
                    if (it == cells.end())
                        continue;
                    for (int j : it->second) {
                        if (Length(mesh.positions[j] - p) <= distance) {
                            // Takes the neighbour's id, not its index, so welding chains: at
                            // distance 0.001, x = 0, 0.0008 and 0.0016 all get id 0.
                            id[i] = id[j];
                            found = true;
                            break;
                        }
                    }
                }
        cells[{cx, cy, cz}].push_back(static_cast<int>(i));
    }
    return id;
}

std::string CheckMesh(const Mesh& mesh)
{
    char buf[160];
    if (mesh.normals.size() != mesh.positions.size())
        return "normal count differs from position count";
    for (size_t i = 0; i < mesh.normals.size(); ++i) {
        if (std::fabs(Length(mesh.normals[i]) - 1.0) > 1e-6) {
            std::snprintf(buf, sizeof buf, "normal %zu is not of unit length", i);
            return buf;
        }
    }
    std::vector<bool> used(mesh.positions.size(), false);
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
        const auto& tri = mesh.triangles[t];
        for (int i : tri) {
            // Must come before the corners are read below.
            if (i < 0 || i >= static_cast<int>(mesh.positions.size())) {
                std::snprintf(buf, sizeof buf, "triangle %zu indexes past the positions", t);
                return buf;
            }
            used[i] = true;
        }
        const Vec3 face = Cross(mesh.positions[tri[1]] - mesh.positions[tri[0]],
                                mesh.positions[tri[2]] - mesh.positions[tri[0]]);
        const Vec3 n = mesh.normals[tri[0]] + mesh.normals[tri[1]] + mesh.normals[tri[2]];
        if (Dot(face, n) < 0) {
            std::snprintf(buf, sizeof buf, "triangle %zu runs clockwise around its normals", t);
            return buf;
        }
    }
    for (size_t i = 0; i < used.size(); ++i) {
        if (!used[i]) {
            std::snprintf(buf, sizeof buf, "position %zu is not used by any triangle", i);
            return buf;
        }
    }
    // A surface that folds over itself, or two faces laid on one another, uses an edge twice in
    // the same direction once the copies of a position at sharp edges are taken as one point.
    const std::vector<int> welded = WeldedPositions(mesh, kWeldDistance);
    std::map<std::pair<int, int>, size_t> edges;
    size_t doubled = 0, first = 0, second = 0;
    Vec3 at;
    for (size_t t = 0; t < mesh.triangles.size(); ++t) {
        const auto& tri = mesh.triangles[t];
        for (int k = 0; k < 3; ++k) {
            const std::pair<int, int> edge{welded[tri[k]], welded[tri[(k + 1) % 3]]};
            // Welding can shrink a short edge to a point, which has no direction to compare.
            if (edge.first == edge.second)
                continue;
            // Neighbours wound alike run their shared edge in opposite directions, giving two
            // different keys. An open border's edge occurs once and passes.
            const auto [it, fresh] = edges.emplace(edge, t);
            if (!fresh && doubled++ == 0)
                first = it->second, second = t, at = mesh.positions[tri[k]];
        }
    }
    if (doubled > 0) {
        std::snprintf(
            buf, sizeof buf,
            "%zu directed edges used twice (a fold), the first by triangles %zu and %zu at (%.3f, %.3f, %.3f)", doubled,
            first, second, at.x, at.y, at.z);
        return buf;
    }
    return {};
}

}  // namespace meshgen
