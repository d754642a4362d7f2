// Mesh assembly: vertices, triangles oriented by their normals, compaction and the invariant
// check run on every generated part before it is written.
#include "assets/meshgen/mesh_builder.h"

#include <cstdio>
#include <utility>

namespace meshgen {

int Mesh::Add(Vec3 position, Vec3 normal)
{
    positions.push_back(position);
    normals.push_back(Normalize(normal));
    return static_cast<int>(positions.size()) - 1;
}

void Mesh::Triangle(int a, int b, int c)
{
    const Vec3 face = Cross(positions[b] - positions[a], positions[c] - positions[a]);
    const double area2 = Length(face);
    if (area2 < 1e-9) return;
    const Vec3 n = normals[a] + normals[b] + normals[c];
    if (Dot(face, n) < 0) std::swap(b, c);
    triangles.push_back({a, b, c});
}

void Mesh::Quad(int a, int b, int c, int d)
{
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void Mesh::Append(const Mesh& other)
{
    const int base = static_cast<int>(positions.size());
    positions.insert(positions.end(), other.positions.begin(), other.positions.end());
    normals.insert(normals.end(), other.normals.begin(), other.normals.end());
    for (const auto& t : other.triangles) triangles.push_back({t[0] + base, t[1] + base, t[2] + base});
}

void Mesh::Compact()
{
    std::vector<int> remap(positions.size(), -1);
    std::vector<Vec3> p, n;
    for (auto& t : triangles) {
        for (int& i : t) {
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

std::string CheckMesh(const Mesh& mesh)
{
    char buf[160];
    if (mesh.normals.size() != mesh.positions.size()) return "normal count differs from position count";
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
    return {};
}

}  // namespace meshgen
