// Writes the generated parts as a C++ source of constant arrays (hex-float literals, so the
// values are exact and the output is the same on every build) ending in kBuiltinMeshes.
// Relies on the MeshDesc layout of assets/mesh.h.
#pragma once

#include <cstdio>
#include <vector>

#include "assets/meshgen/mesh_builder.h"

namespace meshgen {

struct NamedMesh {
    const char* name;  // the part's name in catalogue order, e.g. "RotorBody"
    Mesh mesh;         // positions already rounded to single precision
};

// Returns false when writing fails.
bool WriteMeshSource(std::FILE* out, const std::vector<NamedMesh>& parts);

}  // namespace meshgen
