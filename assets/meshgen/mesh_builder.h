// The mesh being built: positions with per-vertex normals and index triples, plus the checks the
// built-in data must pass. Knows nothing of engine parts or of the output format.
// Relies on vec.h only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "assets/meshgen/vec.h"

namespace meshgen {

struct Mesh {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;  // one unit normal per position
    std::vector<std::array<int, 3>> triangles;

    // Adds a vertex; the normal is normalised here.
    int Add(Vec3 position, Vec3 normal);
    // Adds a triangle whose corners run counter-clockwise seen from where its vertex normals
    // point: the corners are swapped when the given order disagrees. Zero-area triangles are
    // dropped (their vertices may then be left unused; Compact removes them).
    void Triangle(int a, int b, int c);
    // Quad a-b-c-d around its edge loop, split along a-c.
    void Quad(int a, int b, int c, int d);
    void Append(const Mesh& other);
    // Drops vertices that no triangle uses and renumbers the rest.
    void Compact();
};

// Positions closer than this are one point of the surface (the copies at a sharp edge).
constexpr double kWeldDistance = 0.001;
// For each position the index of the first position within `distance` of it (itself if none).
std::vector<int> WeldedPositions(const Mesh& mesh, double distance);

// Empty when the mesh keeps the invariants of the built-in data (unit normals, indices in range,
// every position used, corners counter-clockwise around their normals, no directed edge used
// twice once positions are welded, so no fold); otherwise what is wrong.
std::string CheckMesh(const Mesh& mesh);

}  // namespace meshgen
