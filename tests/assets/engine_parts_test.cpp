// The mesh generator as a library: run at run time for the built-in shape it gives exactly the
// data the build compiled in (one generator for both), and the built-in engine's description
// draws that data.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "assets/engine_description.h"
#include "assets/meshgen/engine_parts.h"

namespace {

// Narrows the generator's double to float before comparing, since 0.1 as a double differs from
// 0.1f. Comparing bytes also tells 0.0 from -0.0, which == would call equal.
bool SameFloat(double built, float stored)
{
    const float f = static_cast<float>(built);
    return std::memcmp(&f, &stored, sizeof f) == 0;  // NOLINT(bugprone-suspicious-memory-comparison): the same bits
}

TEST(EngineParts, BuiltinShapeGivesTheCompiledDataBitForBit)
{
    std::string reason;
    const auto parts = meshgen::BuildEngineParts(meshgen::BuiltinShape(), &reason);
    // Must stop the test on a mismatch: the loop below indexes parts up to kPartCount - 1.
    ASSERT_EQ(parts.size(), static_cast<size_t>(kPartCount)) << reason;
    for (int p = 0; p < kPartCount; ++p) {
        const MeshDesc& stored = kBuiltinMeshes[p];
        const meshgen::Mesh& built = parts[p].mesh;
        SCOPED_TRACE(parts[p].name);
        // Parts must come in PartId order, because p indexes both the built parts and the stored
        // meshes.
        EXPECT_STREQ(parts[p].name, PartName(static_cast<PartId>(p)));
        // Both counts must agree before the loops, which index the built arrays by the stored
        // counts.
        ASSERT_EQ(built.positions.size(), static_cast<size_t>(stored.positionCount));
        ASSERT_EQ(built.triangles.size(), static_cast<size_t>(stored.triangleCount));
        // Tallied so that a changed shape reports once per part; a vertex counts once however many
        // of its six floats differ.
        int differing = 0;
        for (int i = 0; i < stored.positionCount; ++i) {
            const auto& q = built.positions[i];
            const auto& n = built.normals[i];
            const bool same = SameFloat(q.x, stored.positions[i][0]) && SameFloat(q.y, stored.positions[i][1]) &&
                              SameFloat(q.z, stored.positions[i][2]) && SameFloat(n.x, stored.normals[i][0]) &&
                              SameFloat(n.y, stored.normals[i][1]) && SameFloat(n.z, stored.normals[i][2]);
            differing += same ? 0 : 1;
        }
        EXPECT_EQ(differing, 0) << "vertices that differ from the compiled data";
        // Corners are compared in place, so the same triangle starting from another corner fails
        // too.
        for (int t = 0; t < stored.triangleCount; ++t)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(built.triangles[t][c], stored.positionIndices[t][c]) << "triangle " << t;
    }
}

// Compares addresses, so even an identical copy of a mesh would fail.
TEST(EngineParts, BuiltinEngineDrawsTheCompiledMeshes)
{
    for (int p = 0; p < kPartCount; ++p)
        EXPECT_EQ(&BuiltinEngine().Mesh(static_cast<PartId>(p)), &kBuiltinMeshes[p]) << p;
}

}  // namespace
