// Port flow: the texture offsets with their wraps, rows and batches, the spray's fading alpha on
// the first and on later calls, the bracket (texturing ends disabled, material pushed and
// popped), the corner order, and the tube geometry: closed rings, port ovals, outward facing.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "assets/flow_tubes.h"
#include "render/port_flow.h"
#include "tests/render/recorded_vertices.h"

namespace {
// Draws the four flow routines into the GL call recorder at a chosen shaft angle and checks what
// they sent, either as formatted calls or as vertices and batches replayed from the log. A table
// holds what differs between the routines, so one test body can run over all four. The log is
// shared by the whole process, so it is cleared just before a draw and read before the next one.
// The spray also keeps state in IntakeSprayMaterial: drawing changes its diffuse alpha, so tests
// that check that alpha either set it first or run in a new process.
std::unique_ptr<ViewState> AtShaftAngle(float sigma)
{
    auto vs = NewViewState();
    vs->m_shaftAngle = sigma;
    return vs;
}

// One routine with its tube and the numbers its vertices must show. The material is a pointer to
// the live set, not a copy, so an alpha changed by drawing the spray is seen through it.
struct Routine {
    const char* name;
    std::function<void(const ViewState&, float)> draw;  // phase ignored by the exhaust routines
    const FlowTube& (*tube)();
    const MaterialSet* material;
    int rows;
    // True when the eight quads of a row share one glBegin, false when each quad has its own: the
    // intake flow gives 8 batches, the front exhaust 13 * 8 = 104.
    bool batchPerRow;
    // Rise of t per row; the spray's six rows add 6 * 0.143 = 0.858.
    float step;
    // The last quad is i = 7, so the spray's right edge ends at 0.6406 + 7 * 0.0156 = 0.7498 and
    // the exhausts' at 0.7815 + 7 * 0.0305 = 0.995.
    float sLeft0, sRight0, sStep;  // s of quad i: left0 + step i, right0 + step i
};

// The exhaust routines take no phase, so lambdas drop it to fit the common signature. Only
// addresses of materials and tube functions are stored, so building the table at start-up reads no
// material and builds no tube.
const Routine kRoutines[] = {
    {"spray", DrawIntakeSpray, IntakeSprayTube, &IntakeSprayMaterial, 6, true, 0.143f, 0.625f, 0.6406f, 0.0156f},
    {"intake flow", DrawIntakeFlow, IntakeFlowTube, &IntakeFlowMaterial, 8, true, 0.111111f, 0.0f, 0.031f, 0.031f},
    {"exhaust front", [](const ViewState& vs, float) { DrawExhaustFlowFront(vs); }, ExhaustFrontTube,
     &ExhaustFrontMaterial, 13, false, 0.07f, 0.751f, 0.7815f, 0.0305f},
    {"exhaust rear", [](const ViewState& vs, float) { DrawExhaustFlowRear(vs); }, ExhaustRearTube, &ExhaustRearMaterial,
     15, false, 0.062f, 0.751f, 0.7815f, 0.0305f},
};

// Names are matched exactly; one that is not in the table yields the first entry, the spray.
const Routine& Named(const std::string& name)
{
    for (const Routine& r : kRoutines)
        if (name == r.name)
            return r;
    return kRoutines[0];
}

// Builds an expected call and passes it through the recorder's own formatter, so both sides of a
// comparison are strings written by the same code.
std::string Call(const char* name, std::initializer_list<double> args)
{
    return gl_recorder::Format(GLCall{name, std::vector<double>(args)});
}

// The five calls that bind a material, in the order they must appear. The diffuse alpha is a
// separate argument because it is the one component that drawing can change.
std::vector<std::string> MaterialCalls(const MaterialSet& m, float diffuseAlpha)
{
    const double f = GL_FRONT_AND_BACK;
    return {Call("glMaterialfv", {f, GL_DIFFUSE, m.diffuse[0], m.diffuse[1], m.diffuse[2], diffuseAlpha}),
            Call("glMaterialfv", {f, GL_SPECULAR, m.specular[0], m.specular[1], m.specular[2], m.specular[3]}),
            Call("glMaterialfv", {f, GL_AMBIENT, m.ambient[0], m.ambient[1], m.ambient[2], m.ambient[3]}),
            Call("glMaterialfv", {f, GL_EMISSION, m.emission[0], m.emission[1], m.emission[2], m.emission[3]}),
            Call("glMaterialf", {f, GL_SHININESS, m.shininess})};
}
}  // namespace

// The first vertex must carry t0 = -theta / 360. Theta is the shaft angle less the phase for the
// intake flow, 10 less again for the spray, the shaft angle itself for the front exhaust and 180
// more for the rear one. The front spray at 5 gives 5 - 0 - 10 = -5, raised to 355, while the
// intake flow leaves its -180 alone and so starts at +0.5. An angle of exactly 360 is not folded
// to 0.
TEST(PortFlow, TextureOffsetFollowsTheShaftWithItsWraps)
{
    const struct {
        const char* name;
        const char* routine;
        float sigma;
        float phase;
        float t0;
    } cases[] = {
        {"front intake at 0", "intake flow", 0, 0, 0.0f},
        {"rear intake at 0: theta -180 is not raised", "intake flow", 0, 180, 0.5f},
        {"front intake at 360 keeps 360", "intake flow", 360, 0, -1.0f},
        {"front spray at 5: -5 wraps to 355", "spray", 5, 0, -355.0f / 360.0f},
        {"rear spray at 200: theta 10", "spray", 200, 180, -10.0f / 360.0f},
        {"front spray at 0: -10 wraps to 350", "spray", 0, 0, -350.0f / 360.0f},
        {"front exhaust at 360 keeps 360", "exhaust front", 360, 0, -1.0f},
        {"front exhaust at 90", "exhaust front", 90, 0, -0.25f},
        {"rear exhaust at 200: 380 wraps to 20", "exhaust rear", 200, 0, -20.0f / 360.0f},
        {"rear exhaust at 180 keeps 360", "exhaust rear", 180, 0, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Routine& r = Named(c.routine);
        auto vs = AtShaftAngle(c.sigma);
        gl_recorder::Clear();
        r.draw(*vs, c.phase);
        const auto v = RecordedVertices();
        ASSERT_FALSE(v.empty());
        EXPECT_FLOAT_EQ(v.front().t, c.t0);
        EXPECT_FLOAT_EQ(v.front().s, r.sLeft0);
        // The last row ends (R - 1) steps further on.
        float tMax = v.front().t;
        // The largest t is searched for, since the corner order decides which corner of a quad
        // carries it. The front exhaust at 360 ends at -1 + 13 * 0.07 = -0.09.
        for (const auto& x : v)
            tMax = std::max(tMax, x.t);
        EXPECT_NEAR(tMax, c.t0 + r.rows * r.step, 1e-5f);
    }
}

TEST(PortFlow, RowsBatchesCornersAndBracket)
{
    for (const Routine& r : kRoutines) {
        SCOPED_TRACE(r.name);
        const bool spray = r.material == &IntakeSprayMaterial;
        // The expected material is built after the draw from the stored alpha, while the bracket
        // sends the alpha from before it. Starting at 0.7, the value a call leaves behind, makes
        // the two equal; a first call would send 0.9 and leave 0.7.
        if (spray)
            IntakeSprayMaterial.diffuse[3] = 0.7f;  // as after any earlier call
        // Positions are compared with the tube's own points at an angle other than 0, which also
        // shows that the shaft moves the texture and not the geometry.
        auto vs = AtShaftAngle(123.0f);
        gl_recorder::Clear();
        r.draw(*vs, 0.0f);
        const auto calls = gl_recorder::FormatAll();

        // Texturing on, one push of both attribute groups, the material; at the end the pop and
        // texturing off.
        std::vector<std::string> head = {Call("glEnable", {GL_TEXTURE_2D}),
                                         Call("glPushAttrib", {GL_LIGHTING_BIT | GL_TEXTURE_BIT})};
        for (const auto& m : MaterialCalls(*r.material, r.material->diffuse[3]))
            head.push_back(m);
        // The head is 7 calls long, so at least 10 must be there before the indexing from both
        // ends below.
        ASSERT_GT(calls.size(), head.size() + 2);
        for (size_t i = 0; i < head.size(); ++i)
            EXPECT_EQ(calls[i], head[i]) << "call " << i;
        EXPECT_EQ(calls[calls.size() - 2], "glPopAttrib()");
        EXPECT_EQ(calls.back(), Call("glDisable", {GL_TEXTURE_2D}));
        EXPECT_EQ(gl_recorder::Count("glPushAttrib"), 1);
        EXPECT_EQ(gl_recorder::Count("glPopAttrib"), 1);

        const auto batches = RecordedBatches();
        ASSERT_EQ(batches.size(), static_cast<size_t>(r.batchPerRow ? r.rows : r.rows * 8));
        const FlowTube& tube = r.tube();
        // A row spans two neighbouring rings, so R rows need R + 1 of them; the corner indices
        // below reach ring row + 1.
        ASSERT_EQ(tube.rings, r.rows + 1);
        const auto v = RecordedVertices();
        ASSERT_EQ(v.size(), static_cast<size_t>(r.rows * 8 * 4));
        for (int row = 0; row < r.rows; ++row) {
            for (int i = 0; i < 8; ++i) {
                // Corner (ring, point, s at left?, t at low?) in emission order.
                const int rings[4] = {row, spray ? row : row + 1, row + 1, spray ? row + 1 : row};
                // The spray's points run round the ring in the opposite sense, so its corners go
                // along the ring first and then to the next one, where the others go to the next
                // ring first. Swapping the two orders would turn the quads inside out. For i = 7
                // the index i + 1 is 8, the point that repeats point 0.
                const int points[4] = {i, spray ? i + 1 : i, i + 1, spray ? i : i + 1};
                const float sLeft = r.sLeft0 + r.sStep * i, sRight = r.sRight0 + r.sStep * i;
                for (int k = 0; k < 4; ++k) {
                    const RecordedVertex& x = v[(row * 8 + i) * 4 + k];
                    SCOPED_TRACE(testing::Message() << "row " << row << " quad " << i << " corner " << k);
                    const float* p = tube.positions[rings[k]][points[k]];
                    const float* n = tube.normals[rings[k]][points[k]];
                    // Exact equality is meant: the routine has to send the tube's stored floats
                    // untouched.
                    EXPECT_EQ(x.x, p[0]);
                    EXPECT_EQ(x.y, p[1]);
                    EXPECT_EQ(x.z, p[2]);
                    EXPECT_EQ(x.nx, n[0]);
                    EXPECT_EQ(x.ny, n[1]);
                    EXPECT_EQ(x.nz, n[2]);
                    // The s value follows the point and not the corner number, so this check holds
                    // for both corner orders.
                    EXPECT_NEAR(x.s, points[k] == i ? sLeft : sRight, 1e-6f);
                }
            }
        }
        // Texture coordinate, normal, vertex, for every corner.
        const auto& all = gl_recorder::Calls();
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].name == "glVertex3fv") {
                // Keeps the unsigned i - 2 below from wrapping round when a vertex comes too early
                // in the log.
                ASSERT_GE(i, 2u);
                EXPECT_EQ(all[i - 1].name, "glNormal3fv");
                EXPECT_EQ(all[i - 2].name, "glTexCoord2f");
            }
    }
}

// Row r is 0.04 * r fainter than the row before it, so the total drop by the last row is 0.04 * (1
// + 2 + 3 + 4 + 5) = 0.6: from 0.9 down to 0.3, or from 0.7 down to 0.1.
TEST(PortFlow, SprayFadesRowByRowAndLeavesItsStoredAlphaAt07)
{
    const struct {
        const char* name;
        float start;
        float rows[6];
    } cases[] = {
        {"first call of a run", 0.9f, {0.90f, 0.86f, 0.78f, 0.66f, 0.50f, 0.30f}},
        {"any later call", 0.7f, {0.70f, 0.66f, 0.58f, 0.46f, 0.30f, 0.10f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IntakeSprayMaterial.diffuse[3] = c.start;
        auto vs = AtShaftAngle(40.0f);
        gl_recorder::Clear();
        DrawIntakeSpray(*vs, 0.0f);
        // The stored alpha ends at 0.7 whatever it was at the start, so a later call repeats the
        // second case and does not fade further.
        EXPECT_FLOAT_EQ(IntakeSprayMaterial.diffuse[3], 0.7f);
        // The first diffuse is the bracket's, with the stored alpha unchanged; then one per quad,
        // sent between corners 2 and 3 of the open batch.
        int row = -1, quad = 0, diffuseSeen = 0;
        // Counts through the whole batch, which holds a row of eight quads; the remainder by 4
        // gives the place within the current quad.
        int verticesInQuad = 0;
        for (const GLCall& call : gl_recorder::Calls()) {
            if (call.name == "glBegin") {
                ++row;
                quad = 0;
                verticesInQuad = 0;
            } else if (call.name == "glVertex3fv") {
                ++verticesInQuad;
            } else if (call.name == "glMaterialfv" && call.args[1] == GL_DIFFUSE) {
                // The arguments are face, name and then the four components, so args[5] is alpha.
                // The bracket's call comes before any glBegin, while row is still -1, and must be
                // told apart before row is used as an index.
                if (diffuseSeen++ == 0) {
                    EXPECT_FLOAT_EQ(call.args[5], c.start);
                    continue;
                }
                ASSERT_GE(row, 0);
                EXPECT_EQ(verticesInQuad % 4, 2) << "between corners 2 and 3";
                EXPECT_NEAR(call.args[5], c.rows[row], 1e-5) << "row " << row << " quad " << quad;
                EXPECT_FLOAT_EQ(call.args[2], 0.8f);
                EXPECT_FLOAT_EQ(call.args[4], 0.9f);
                ++quad;
            }
        }
        // One call from the bracket and one for each of the 6 * 8 quads, 49 in all.
        EXPECT_EQ(diffuseSeen, 1 + 6 * 8);
    }
}

namespace {
// Returns the number of mismatches instead of using test assertions, because the caller runs it in
// a child process and passes the result on as an exit code. It must be the first code there to
// draw the spray, as it leaves the stored alpha as it finds it.
int WrongSprayAlphasOfTheFirstTwoCalls()
{
    auto vs = AtShaftAngle(40.0f);
    const struct {
        float phase;
        float rows[6];
    } calls[] = {
        {0.0f, {0.90f, 0.86f, 0.78f, 0.66f, 0.50f, 0.30f}},
        {180.0f, {0.70f, 0.66f, 0.58f, 0.46f, 0.30f, 0.10f}},
    };
    int wrong = 0;
    for (const auto& c : calls) {
        gl_recorder::Clear();
        DrawIntakeSpray(*vs, c.phase);
        int row = -1, seen = 0;
        for (const GLCall& call : gl_recorder::Calls()) {
            if (call.name == "glBegin")
                ++row;
            if (call.name != "glMaterialfv" || call.args[1] != GL_DIFFUSE)
                continue;
            // The bracket's diffuse is recognised by being the first, since row is -1 at that
            // point and cannot index the array.
            const float want = seen++ == 0 ? c.rows[0] : c.rows[row];  // the bracket, then per quad
            if (std::fabs(call.args[5] - want) > 1e-5) {
                std::fprintf(stderr, "phase %g row %d: alpha %g, want %g\n", c.phase, row, call.args[5], want);
                ++wrong;
            }
        }
    }
    return wrong;
}
}  // namespace

// The spray's alpha is stored between calls: in a fresh process the first call (the front
// bank's, in the first frame) starts from 0.9, and every later one (the rear bank's next) from
// the 0.7 that a call leaves. Run in a process of its own, so no earlier test has drawn it.
TEST(PortFlow, SprayStartsAt09InAFreshProcessThenAt07)
{
    // This style starts the test program afresh for the child, so the material has its initial
    // alpha. A plain fork would inherit whatever alpha earlier tests left in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(WrongSprayAlphasOfTheFirstTwoCalls() == 0 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(PortFlow, RingsAreClosedAndQuadsFaceOutward)
{
    for (const Routine& r : kRoutines) {
        SCOPED_TRACE(r.name);
        const FlowTube& tube = r.tube();
        for (int ring = 0; ring < tube.rings; ++ring)
            for (int c = 0; c < 3; ++c) {
                // Point 8 repeats point 0 exactly, so the eighth quad can use i + 1 without a wrap
                // and the seam has no gap; equal normals keep the shading continuous across it.
                EXPECT_EQ(tube.positions[ring][8][c], tube.positions[ring][0][c]);
                EXPECT_EQ(tube.normals[ring][8][c], tube.normals[ring][0][c]);
            }
        auto vs = AtShaftAngle(0.0f);
        gl_recorder::Clear();
        r.draw(*vs, 0.0f);
        const auto v = RecordedVertices();
        for (size_t q = 0; q + 3 < v.size(); q += 4) {
            // Newell's normal of the quad as emitted, against the mean of its corner normals.
            double n[3] = {0, 0, 0}, mean[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const RecordedVertex& a = v[q + k];
                const RecordedVertex& b = v[q + (k + 1) % 4];
                // The sum gives a vector of twice the quad's area that points to the side from
                // which the corners run counter-clockwise, and it also works when they are not
                // quite in one plane. The unit square (0,0), (1,0), (1,1), (0,1) gives +2 along Z.
                n[0] += (a.y - b.y) * (a.z + b.z);
                n[1] += (a.z - b.z) * (a.x + b.x);
                n[2] += (a.x - b.x) * (a.y + b.y);
                mean[0] += a.nx, mean[1] += a.ny, mean[2] += a.nz;
            }
            const double dot = n[0] * mean[0] + n[1] * mean[1] + n[2] * mean[2];
            const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) *
                               std::sqrt(mean[0] * mean[0] + mean[1] * mean[1] + mean[2] * mean[2]);
            // Dividing by the lengths would give the cosine, so the two directions must lie within
            // 60 degrees. A quad without area gives 0 on both sides and fails too.
            EXPECT_GT(dot, 0.5 * len) << "quad " << q / 4 << " is not counter-clockwise from outside";
        }
    }
}

TEST(PortFlow, TubeShapesAtTheirEndsAndPorts)
{
    auto point = [](const FlowTube& t, int ring, int p) { return t.positions[ring][p]; };
    // Ring 0 of the intake flow: circle of radius 4.5 about (11.5, 36.5, 43), point 2 towards +X.
    const FlowTube& intake = IntakeFlowTube();
    EXPECT_NEAR(point(intake, 0, 2)[0], 16.0f, 1e-4f);
    EXPECT_NEAR(point(intake, 0, 2)[1], 36.5f, 1e-4f);
    EXPECT_NEAR(point(intake, 0, 2)[2], 43.0f, 1e-4f);
    // Eight points are 45 degrees apart, so point 6 is opposite point 2: 11.5 - 4.5 = 7.
    EXPECT_NEAR(point(intake, 0, 6)[0], 7.0f, 1e-4f);
    EXPECT_NEAR(intake.normals[0][2][0], 1.0f, 1e-5f);
    EXPECT_NEAR(intake.normals[0][6][0], -1.0f, 1e-5f);
    EXPECT_GT(point(intake, 0, 0)[2], 47.4f) << "point 0 on the upper side";
    // The spray's points run the other way: point 2 of ring 0 towards -X.
    const FlowTube& spray = IntakeSprayTube();
    EXPECT_NEAR(point(spray, 0, 2)[0], 11.2f, 1e-4f);
    EXPECT_NEAR(spray.normals[0][2][0], -1.0f, 1e-5f);

    // The intake tubes end at their port, so the ring is the last one, 8 of 9 or 6 of 7; the
    // exhaust tubes start at theirs, so it is ring 0.
    const struct {
        const char* name;
        const FlowTube& tube;
        int ring;
        float width, depth, y, z;  // along X and along Y, centre
    } ports[] = {
        {"intake flow into the intake port", IntakeFlowTube(), 8, 9.9f, 6.2f, 12.7f, 22.9f},
        {"spray into the intake port", IntakeSprayTube(), 6, 9.5f, 6.0f, 12.6f, 23.2f},
        {"front exhaust port", ExhaustFrontTube(), 0, 9.9f, 6.2f, -12.7f, 22.9f},
        {"rear exhaust port", ExhaustRearTube(), 0, 9.9f, 6.2f, -12.7f, 22.9f},
    };
    for (const auto& p : ports) {
        SCOPED_TRACE(p.name);
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        // Width and depth are the extent of the eight distinct points. The intake flow's port is
        // 6.2 deep about y = 12.7, so it runs from 9.6 to 15.8.
        for (int k = 0; k < 8; ++k) {
            const float* q = p.tube.positions[p.ring][k];
            minX = std::min(minX, q[0]), maxX = std::max(maxX, q[0]);
            minY = std::min(minY, q[1]), maxY = std::max(maxY, q[1]);
            EXPECT_NEAR(q[2], p.z, 1e-4f) << "the port ring lies in the housing's top face";
        }
        EXPECT_NEAR(maxX - minX, p.width, 1e-4f);
        EXPECT_NEAR(maxY - minY, p.depth, 1e-4f);
        EXPECT_NEAR((maxY + minY) / 2, p.y, 1e-4f);
    }
}
