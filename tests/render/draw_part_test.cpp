// Mesh emission and the material bracket of a part.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include "render/draw_part.h"
#include "tests/support/gl_recorder.h"

namespace {
// Two triangles sharing an edge, with distinct normals so the order is visible. The normal
// indices are not the position indices, so a normal taken through the wrong triple shows.
const float kPositions[][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}};
const float kNormals[][3] = {{0, 0, 1}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}};
const int32_t kIndices[][3] = {{0, 1, 2}, {2, 1, 3}};
// Corner by corner these pick the normals: the first corner takes normal 3, (0, 0, -1), with
// position 0. Using the position triple instead would give (0, 0, 1) and fail on the first normal.
const int32_t kNormalIndices[][3] = {{3, 2, 1}, {0, 0, 2}};
const MeshDesc kSquare{kPositions, kIndices, kNormals, kNormalIndices, 2, 4};
// Null arrays go with a triangle count of 0, so there is no index to follow.
const MeshDesc kEmpty{nullptr, nullptr, nullptr, nullptr, 0, 0};
}  // namespace

TEST(DrawMesh, EmitsNormalThenVertexPerCornerInStoredOrder)
{
    gl_recorder::Clear();
    DrawMesh(kSquare);
    const auto lines = gl_recorder::FormatAll();
    // The 4 is GL_TRIANGLES. The whole list is compared, so an extra call between the corners
    // would fail as well as a wrong order.
    const std::vector<std::string> want = {
        "glBegin(4)",           "glNormal3fv(0, 0, -1)",
        "glVertex3fv(0, 0, 0)", "glNormal3fv(1, 0, 0)",
        "glVertex3fv(1, 0, 0)", "glNormal3fv(0, 1, 0)",
        "glVertex3fv(0, 1, 0)", "glNormal3fv(0, 0, 1)",
        "glVertex3fv(0, 1, 0)", "glNormal3fv(0, 0, 1)",
        "glVertex3fv(1, 0, 0)", "glNormal3fv(1, 0, 0)",
        "glVertex3fv(1, 1, 0)", "glEnd()",
    };
    EXPECT_EQ(lines, want);

    // Without a second clear the calls of the square would still stand in front of the empty
    // mesh's.
    gl_recorder::Clear();
    DrawMesh(kEmpty);
    EXPECT_EQ(gl_recorder::FormatAll(), (std::vector<std::string>{"glBegin(4)", "glEnd()"}));
}

TEST(DrawPart, BindsTheMaterialInsideALightingBracket)
{
    const struct {
        const char* name;
        MeshPart part;
        // The order is housing, intake, exhaust: with {1, 0.5, 0.7} the intake source takes 0.5
        // and the exhaust source 0.7. The values differ so that a mixed-up source shows.
        FrameAlphas alphas;
        double wantAlpha;
        bool emission;
        // clang-format off
    } cases[] = {
        {"housing source", {kSquare, {GL_FRONT_AND_BACK, {0.8f, 0.8f, 0.85f, 1}, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 1}, false, {}, 8}, AlphaSource::Housing},
         {0.3f, 1, 1}, 0.3f, false},
        {"no source stays opaque", {kSquare, {GL_FRONT, {0.2f, 0.2f, 0.2f, 1}, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 1}, false, {}, 20}, AlphaSource::None},
         {0.3f, 0.3f, 0.3f}, 1.0f, false},
        {"intake source", {kSquare, {GL_FRONT, {0.3f, 0.3f, 0.35f, 1}, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 1}, false, {}, 15}, AlphaSource::Intake},
         {1, 0.5f, 0.7f}, 0.5f, false},
        {"exhaust source with emission", {kSquare, {GL_FRONT, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, true, {0.5f, 0.5f, 0.5f, 1}, 8}, AlphaSource::Exhaust},
         {1, 0.5f, 0.7f}, 0.7f, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gl_recorder::Clear();
        DrawPart(c.part, c.alphas);
        const auto& calls = gl_recorder::Calls();
        std::vector<std::string> names;
        // Mesh calls are dropped so that just the bracket around them is compared.
        for (const GLCall& call : calls)
            if (call.name != "glNormal3fv" && call.name != "glVertex3fv")
                names.push_back(call.name);
        // Diffuse, specular and ambient are sent for each part; a fourth call follows only when
        // the material has emission.
        std::vector<std::string> want = {"glPushAttrib", "glMaterialfv", "glMaterialfv", "glMaterialfv"};
        if (c.emission)
            want.push_back("glMaterialfv");
        want.insert(want.end(), {"glMaterialf", "glBegin", "glEnd", "glPopAttrib"});
        EXPECT_EQ(names, want);
        EXPECT_EQ(calls[0].args[0], double(GL_LIGHTING_BIT));
        const double face = c.part.material.face;
        const GLenum order[] = {GL_DIFFUSE, GL_SPECULAR, GL_AMBIENT, GL_EMISSION};
        for (int i = 0; i < (c.emission ? 4 : 3); ++i) {
            EXPECT_EQ(calls[1 + i].args[0], face);
            EXPECT_EQ(calls[1 + i].args[1], double(order[i]));
        }
        // The recorded arguments are face, parameter name, then red, green, blue and alpha, so
        // index 5 is the alpha of the diffuse call, the first one after glPushAttrib.
        EXPECT_FLOAT_EQ(calls[1].args[5], c.wantAlpha);
        // Nothing of the sampled alpha stays with the part: drawn again in a frame whose
        // alphas are all 1, it is opaque.
        gl_recorder::Clear();
        // The housing part drawn at 0.3 just before must now give 1. If DrawPart kept the alpha in
        // the part, 0.3 would appear again.
        DrawPart(c.part, {1, 1, 1});
        ASSERT_GT(gl_recorder::Calls().size(), 1u);
        EXPECT_EQ(gl_recorder::Calls()[1].args[5], 1.0);
    }
}
