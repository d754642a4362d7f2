// The mesh generator's own check of a part before it is written: it must refuse a fold (a
// directed edge used twice once the copies at sharp edges are welded) and accept sharp edges.
#include <gtest/gtest.h>

#include "assets/meshgen/mesh_builder.h"

namespace {

using meshgen::Mesh;
using meshgen::Vec3;

// Two triangles on the plane z = 0, both facing +z, sharing the corners a and b. The second
// takes its own copies of a and b `apart` away from the first's; `folded` makes it run a->b
// like the first (laid back over it) instead of b->a (the next face of one surface).
Mesh TwoFaces(double apart, bool folded)
{
    Mesh m;
    const Vec3 up{0, 0, 1};
    const int a = m.Add({0, 0, 0}, up), b = m.Add({1, 0, 0}, up), c = m.Add({0, 1, 0}, up);
    const int a2 = m.Add({apart, 0, 0}, up), b2 = m.Add({1 + apart, 0, 0}, up);
    m.triangles.push_back({a, b, c});
    if (folded) {
        const int d = m.Add({1, 0.5, 0}, up);  // a->b->d runs counter-clockwise about +z
        m.triangles.push_back({a2, b2, d});
    } else {
        const int d = m.Add({0.5, -1, 0}, up);  // b->a->d, the neighbour across the edge
        m.triangles.push_back({b2, a2, d});
    }
    return m;
}

TEST(MeshgenCheck, RefusesAFoldAndAcceptsSharpEdgeCopies)
{
    const struct {
        const char* name;
        double apart;
        bool folded, accepted;
    } cases[] = {
        {"one surface through shared corners", 0, false, true},
        {"one surface through copies at a sharp edge", 0.0005, false, true},
        {"a face laid back over its neighbour", 0, true, false},
        {"a fold through copies at a sharp edge", 0.0005, true, false},
        {"copies further apart than the weld are other points", 0.002, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string problem = meshgen::CheckMesh(TwoFaces(c.apart, c.folded));
        EXPECT_EQ(problem.empty(), c.accepted) << problem;
        if (!c.accepted) {
            EXPECT_NE(problem.find("directed edge"), std::string::npos) << problem;
        }
    }
}

}  // namespace
