// Chamber gas: the stroke each chamber shows at given rotor angles, the stroke boundaries with
// their edge and middle coordinates and t rows, the split along the middle for the burning
// strokes, the rear bank's X without a translation, and the bracket of the two batches.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <memory>
#include <string>

#include "render/chamber_gas.h"
#include "render/chamber_outlines.h"
#include "tests/render/recorded_vertices.h"

namespace {
// Builds a view state with all six outlines filled. The rotor angle is set first, the shaft angle
// is derived from it and the outlines come last, so they are computed from two angles that belong
// together.
std::unique_ptr<ViewState> WithOutlines(float rho)
{
    auto vs = NewViewState();
    vs->m_rotorAngle = rho;
    DeriveShaftAngle(*vs);
    // Slots count from 1 while the outline arrays count from 0: front slots 1 to 3 fill entries 0
    // to 2, rear slots fill 3 to 5. The phase is 120 degrees per slot, so slot 3 gets 240.
    for (int slot = 1; slot <= 3; ++slot) {
        ComputeFrontChamberOutline(*vs, 120.0f * (slot - 1), slot);
        ComputeRearChamberOutline(*vs, 120.0f * (slot - 1), slot);
    }
    return vs;
}

// What a stroke puts on a surface: outer and inner s (edge for both burning strokes), the middle
// s of the burning strokes, and the t of the first segment's two ends.
struct Look {
    const char* stroke;
    // Set for combustion and expansion, which emit two quads per segment: 12 segments x 8 vertices
    // = 96, against 12 x 4 = 48 for a plain stroke.
    bool split;
    // A split stroke has the same value in sOuter and sInner. A plain one leaves sMiddle at 0, and
    // no expectation compares it.
    float sOuter, sInner, sMiddle;
    float t0, t1;
};
const Look kExhaust{"Exhaust", false, 0.76f, 0.98f, 0, 0.0f, 0.083f};
const Look kOverlap{"Overlap", false, 0.51f, 0.62f, 0, 0.0f, 0.083f};
const Look kFresh{"FreshCharge", false, 0.0f, 0.24f, 0, 0.0f, 0.083f};
// Combustion starts at t 0.5 and expansion at 0. With twelve steps of 0.041 they cover 0.5 to
// 0.992 and 0 to 0.492, so the two ranges do not overlap.
Look Combustion(float edge, float middle) { return {"Combustion", true, edge, edge, middle, 0.5f, 0.541f}; }
Look Expansion(float edge, float middle) { return {"Expansion", true, edge, edge, middle, 0.0f, 0.041f}; }

// Some outline: flank and housing 5 apart, every point different.
void MakeOutline(float flank[13][2], float housing[13][2])
{
    // Flank and housing differ by (3, 4) at each j, hence the distance 5. The coordinates are
    // multiples of a half, so their midpoints are exact in float, for example (2.5, 4) at j = 0,
    // and can be compared without a tolerance.
    for (int j = 0; j < 13; ++j) {
        flank[j][0] = 1.0f + j;
        flank[j][1] = 2.0f - 0.5f * j;
        housing[j][0] = 4.0f + j;
        housing[j][1] = 6.0f - 0.5f * j;
    }
}
}  // namespace

// Looks at the first three vertices of each chamber's strip. Strips differ in length, so a running
// index finds where the next one begins. Going from rho 0 to rho 30 adds 30 to each chamber angle:
// chamber 1 moves from 240, fresh charge, to 270, where combustion begins.
TEST(ChamberGas, StrokeOfEachChamberAtThreeRotorAngles)
{
    const struct {
        const char* name;
        float rho;
        Look chambers[6];
    } cases[] = {
        {"rho 0: angles 0, 240, 120, 180, 60, 300",
         0.0f,
         {kExhaust, kFresh, kOverlap, kFresh, kExhaust, Combustion(0.32f, 0.4125f)}},
        {"rho 30: angles 30, 270, 150, 210, 90, 330",
         30.0f,
         {kExhaust, Combustion(0.26f, 0.35f), kFresh, kFresh, kOverlap, Expansion(0.39f, 0.49f)}},
        {"rho 120: chamber 1 receives 360, which counts as 0",
         120.0f,
         {kOverlap, kExhaust, kFresh, Combustion(0.32f, 0.4125f), kFresh, kExhaust}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = WithOutlines(c.rho);
        gl_recorder::Clear();
        DrawChamberWalls(*vs);
        const auto batches = RecordedBatches();
        ASSERT_EQ(batches.size(), 1u);
        ASSERT_EQ(batches[0].mode, GL_QUADS);
        const auto& v = batches[0].vertices;
        size_t at = 0;
        for (int k = 0; k < 6; ++k) {
            const Look& want = c.chambers[k];
            SCOPED_TRACE(testing::Message() << "chamber " << k << " " << want.stroke);
            const float b = k < 3 ? 1.0f : -1.0f;
            const size_t count = want.split ? 96 : 48;
            // Stops the test before v[at] to v[at + 2] are read past the end when fewer vertices
            // were drawn than the table asks for.
            ASSERT_LE(at + count, v.size());
            const RecordedVertex& first = v[at];
            EXPECT_FLOAT_EQ(first.x, 19.0f * b);
            EXPECT_EQ(first.y, vs->m_chamberHousingPts[k][0][0]);
            EXPECT_EQ(first.z, vs->m_chamberHousingPts[k][0][1]);
            EXPECT_NEAR(first.s, want.sOuter, 1e-6f);
            EXPECT_FLOAT_EQ(first.t, want.t0);
            const RecordedVertex& second = v[at + 1];
            // The second vertex is the next station across the wall: the middle at 11.5 = (19 + 4)
            // / 2 for a split stroke, otherwise the inner edge at 4.
            EXPECT_FLOAT_EQ(second.x, (want.split ? 11.5f : 4.0f) * b);
            EXPECT_NEAR(second.s, want.split ? want.sMiddle : want.sInner, 1e-6f);
            EXPECT_FLOAT_EQ(v[at + 2].t, want.t1);
            at += count;
        }
        // No vertex may be left over. One burning chamber, as at rho 0, gives 5 x 48 + 96 = 336;
        // two, as at rho 30, give 4 x 48 + 2 x 96 = 384.
        EXPECT_EQ(at, v.size());
    }
}

// The angles lie on and just beside each switch, which shows the stroke a limit belongs to: 70 is
// already overlap, 120 is still overlap, 270 is combustion and 330 expansion. A full turn is taken
// off from 360 up, so 660 looks like 300.
TEST(ChamberGas, BoundariesOfTheStrokes)
{
    const struct {
        const char* name;
        float angle;
        Look want;
    } cases[] = {
        {"69.9", 69.9f, kExhaust},
        {"70", 70.0f, kOverlap},
        {"120", 120.0f, kOverlap},
        {"120.1", 120.1f, kFresh},
        {"269.9", 269.9f, kFresh},
        {"270", 270.0f, Combustion(0.26f, 0.35f)},
        {"329.9", 329.9f, Combustion(0.3798f, 0.47479f)},
        {"330", 330.0f, Expansion(0.39f, 0.49f)},
        {"359.9", 359.9f, Expansion(0.2750f, 0.3654f)},
        {"360 counts as 0", 360.0f, kExhaust},
        {"660 counts as 300", 660.0f, Combustion(0.32f, 0.4125f)},
    };
    float flank[13][2], housing[13][2];
    MakeOutline(flank, housing);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gl_recorder::Clear();
        glBegin(GL_QUADS);
        DrawChamberSideFace(flank, housing, 7.0f, c.angle);
        glEnd();
        const auto v = RecordedVertices();
        ASSERT_EQ(v.size(), c.want.split ? 96u : 48u);
        for (size_t i = 0; i < v.size(); ++i)
            ASSERT_EQ(v[i].x, 7.0f);
        // Per segment i: flank, (mid), housing across; point i, then i + 1.
        for (int i = 0; i < 12; ++i) {
            SCOPED_TRACE(i);
            // Points q at the first vertex of segment i: segment 3 starts at v[24] when split and
            // at v[12] when plain.
            const RecordedVertex* q = &v[i * (c.want.split ? 8 : 4)];
            const float step = c.want.split ? 0.041f : 0.083f;
            EXPECT_NEAR(q[0].t, c.want.t0 + step * i, 1e-6f);
            EXPECT_NEAR(q[3].t, c.want.t1 + step * i, 1e-6f);
            EXPECT_NEAR(q[0].s, c.want.sOuter, 2e-5f);
            EXPECT_EQ(q[0].y, flank[i][0]);
            EXPECT_EQ(q[3].y, flank[i + 1][0]);
            if (!c.want.split) {
                EXPECT_NEAR(q[1].s, c.want.sInner, 1e-6f);
                EXPECT_EQ(q[1].y, housing[i][0]);
                EXPECT_EQ(q[2].y, housing[i + 1][0]);
                // A plain segment has four vertices, so q[4] would belong to the next segment, or
                // lie past the end at i = 11.
                continue;
            }
            // Split along the midline: flank to middle, then middle to housing.
            EXPECT_NEAR(q[1].s, c.want.sMiddle, 2e-5f);
            EXPECT_FLOAT_EQ(q[1].y, (flank[i][0] + housing[i][0]) / 2);
            EXPECT_FLOAT_EQ(q[1].z, (flank[i][1] + housing[i][1]) / 2);
            // The tolerance has to take in the rounding of the table. At 359.9 the middle is 0.49
            // - 0.004166667 x 29.9 = 0.365417, while the table says 0.3654.
            EXPECT_NEAR(q[4].s, c.want.sMiddle, 2e-5f);
            EXPECT_EQ(q[4].y, q[1].y);
            EXPECT_NEAR(q[5].s, c.want.sInner, 2e-5f);
            EXPECT_EQ(q[5].y, housing[i][0]);
            EXPECT_EQ(q[6].y, housing[i + 1][0]);
        }
        // The last t of the face: 0.996 for the plain strokes, 0.992 combustion, 0.492 expansion.
        const float last = c.want.split ? (c.want.t0 == 0.5f ? 0.992f : 0.492f) : 0.996f;
        // The last vertex sits at outline point 12, so its t is t1 plus eleven steps: 0.083 + 11 x
        // 0.083 = 0.996, or 0.541 + 11 x 0.041 = 0.992.
        EXPECT_NEAR(v.back().t, last, 1e-6f);
    }
}

// Every corner of every quad, as the emitters send them: for each segment i, across the
// surface at point i, then back at point i + 1; a burning stroke's surface in two halves, outer
// edge to middle, then middle to inner edge. Walls run across X (19b, 11.5b, 4b) at the housing
// points; side faces run across from flank to housing points at one X.
TEST(ChamberGas, EveryCornerOfEverySegment)
{
    float flank[13][2], housing[13][2];
    MakeOutline(flank, housing);
    const struct {
        const char* name;
        bool wall;
        float bankSign, angle;
        Look look;
        // Has to fit the look: 0.041 for a split stroke, 0.083 for a plain one. A mismatch passes
        // at segment 0 and fails from segment 1 on.
        float step;
    } cases[] = {
        {"wall, front, exhaust", true, 1, 30, kExhaust, 0.083f},
        {"wall, rear, fresh charge", true, -1, 200, kFresh, 0.083f},
        {"wall, front, combustion", true, 1, 300, Combustion(0.32f, 0.4125f), 0.041f},
        {"wall, rear, expansion", true, -1, 340, Expansion(0.39f - 0.003846154f * 10, 0.49f - 0.004166667f * 10),
         0.041f},
        {"side, overlap", false, 1, 100, kOverlap, 0.083f},
        {"side, combustion", false, -1, 300, Combustion(0.32f, 0.4125f), 0.041f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const float b = c.bankSign, faceX = 18.9f * b;
        gl_recorder::Clear();
        glBegin(GL_QUADS);
        if (c.wall) {
            DrawChamberWallStrip(housing, b, c.angle);
        } else {
            DrawChamberSideFace(flank, housing, faceX, c.angle);
        }
        glEnd();
        const auto v = RecordedVertices();
        const int perSegment = c.look.split ? 8 : 4;
        ASSERT_EQ(v.size(), 12u * perSegment);
        // The three stations across the surface: outer edge, middle, inner edge; at point j.
        struct Station {
            float x, y, z, s;
        };
        // Gives the expected vertex for station 0, 1 or 2 at outline point j. On a wall X changes
        // with the station while y and z stay on the housing point; on a side face X is fixed and
        // y and z move from flank to housing.
        auto across = [&](int station, int j) -> Station {
            const float sEdge[3] = {c.look.sOuter, c.look.sMiddle, c.look.sInner};
            if (c.wall) {
                const float x[3] = {19.0f * b, 11.5f * b, 4.0f * b};
                return {x[station], housing[j][0], housing[j][1], sEdge[station]};
            }
            const float mid[2] = {flank[j][0] + (housing[j][0] - flank[j][0]) / 2,
                                  flank[j][1] + (housing[j][1] - flank[j][1]) / 2};
            const float* p[3] = {flank[j], mid, housing[j]};
            return {faceX, p[station][0], p[station][1], sEdge[station]};
        };
        // Corners of one quad between stations a and b: (a, i), (b, i), (b, i + 1), (a, i + 1).
        const int halves[2][2] = {{0, 1}, {1, 2}};
        for (int i = 0; i < 12; ++i) {
            const float t[2] = {c.look.t0 + c.step * i, c.look.t1 + c.step * i};
            for (int h = 0; h < (c.look.split ? 2 : 1); ++h) {
                // A plain stroke goes from station 0 straight to 2 in one quad; a split one goes 0
                // to 1, then 1 to 2.
                const int a = c.look.split ? halves[h][0] : 0, bb = c.look.split ? halves[h][1] : 2;
                // Going across at point i and back at i + 1 keeps the corners in ring order. With
                // the last two swapped the quad would cross itself.
                const Station want[4] = {across(a, i), across(bb, i), across(bb, i + 1), across(a, i + 1)};
                const float wantT[4] = {t[0], t[0], t[1], t[1]};
                for (int k = 0; k < 4; ++k) {
                    SCOPED_TRACE(testing::Message() << "segment " << i << " half " << h << " corner " << k + 1);
                    // For a split stroke, segment 2, half 1, k = 3 is v[2 x 8 + 4 + 3] = v[23].
                    const RecordedVertex& got = v[i * perSegment + h * 4 + k];
                    EXPECT_FLOAT_EQ(got.x, want[k].x);
                    EXPECT_EQ(got.y, want[k].y);
                    EXPECT_EQ(got.z, want[k].z);
                    EXPECT_NEAR(got.s, want[k].s, 2e-5f);
                    EXPECT_NEAR(got.t, wantT[k], 1e-6f);
                }
            }
        }
    }
}

TEST(ChamberGas, RearBankSitsAtItsOwnXWithoutATranslation)
{
    auto vs = WithOutlines(0.0f);
    const struct {
        const char* name;
        void (*draw)(const ViewState&);
        // These are the permitted X values, not a list that must be used up: at rho 0 no front
        // chamber is split, so 11.5 does not occur there, while chamber 5 does bring in -11.5.
        std::vector<float> frontX, rearX;
    } cases[] = {
        {"walls", DrawChamberWalls, {19.0f, 11.5f, 4.0f}, {-19.0f, -11.5f, -4.0f}},
        {"sides", DrawChamberSides, {18.9f, 4.1f}, {-18.9f, -4.1f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gl_recorder::Clear();
        c.draw(*vs);
        EXPECT_EQ(gl_recorder::Count("glTranslatef"), 0);
        EXPECT_EQ(gl_recorder::Count("glPushMatrix"), 0);
        EXPECT_EQ(gl_recorder::Count("glNormal3fv") + gl_recorder::Count("glNormal3f"), 0);
        EXPECT_EQ(gl_recorder::Count("glColor4fv"), 0);
        const auto v = RecordedVertices();
        // Chambers 0..2 first, then 3..5 (the rear bank); the rear chamber 5 burns at rho 0.
        bool seenRear = false;
        for (const auto& x : v) {
            const bool rear = x.x < 0;
            EXPECT_FALSE(seenRear && !rear) << "front after rear";
            seenRear = seenRear || rear;
            const auto& allowed = rear ? c.rearX : c.frontX;
            bool ok = false;
            for (float a : allowed)
                ok = ok || x.x == a;
            EXPECT_TRUE(ok) << "X " << x.x;
        }
        // Without a rear vertex the order check above would pass with nothing to compare.
        EXPECT_TRUE(seenRear);
    }
}

TEST(ChamberGas, SidesDrawBothFacesOfEveryChamberInOrder)
{
    auto vs = WithOutlines(30.0f);
    gl_recorder::Clear();
    DrawChamberSides(*vs);
    const auto v = RecordedVertices();
    // rho 30: chambers 1 (combustion) and 5 (expansion) are split.
    const int perFace[6] = {48, 96, 48, 48, 48, 96};
    size_t at = 0;
    for (int k = 0; k < 6; ++k) {
        for (int face = 0; face < 2; ++face) {
            SCOPED_TRACE(testing::Message() << "chamber " << k << " face " << face);
            const float x = (face == 0 ? 18.9f : 4.1f) * (k < 3 ? 1.0f : -1.0f);
            ASSERT_LT(at, v.size());
            EXPECT_FLOAT_EQ(v[at].x, x);
            // Side faces start on a flank point, whereas the wall strips start on a housing point.
            EXPECT_EQ(v[at].y, vs->m_chamberFlankPts[k][0][0]);
            EXPECT_EQ(v[at].z, vs->m_chamberFlankPts[k][0][1]);
            at += perFace[k];
        }
    }
    // Two faces per chamber at this angle make 2 x (4 x 48 + 2 x 96) = 768 vertices.
    EXPECT_EQ(at, v.size());
}

TEST(ChamberGas, EachPassIsOneTexturedQuadBatchWithItsMaterial)
{
    auto vs = WithOutlines(0.0f);
    const struct {
        const char* name;
        void (*draw)(const ViewState&);
        float shininess;
    } cases[] = {{"walls", DrawChamberWalls, 10.0f}, {"sides", DrawChamberSides, 15.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gl_recorder::Clear();
        c.draw(*vs);
        const auto calls = gl_recorder::FormatAll();
        // Expected calls go through the recorder's own formatter, so a value such as 0.6f is
        // written with the same digits on both sides.
        auto call = [](const char* name, std::initializer_list<double> args) {
            return gl_recorder::Format(GLCall{name, std::vector<double>(args)});
        };
        const double f = GL_FRONT_AND_BACK;
        const std::vector<std::string> head = {
            call("glEnable", {GL_TEXTURE_2D}),
            call("glPushAttrib", {GL_LIGHTING_BIT | GL_TEXTURE_BIT}),
            call("glMaterialfv", {f, GL_DIFFUSE, 1, 1, 1, 0.75f}),
            call("glMaterialfv", {f, GL_SPECULAR, 1, 1, 1, 1}),
            call("glMaterialfv", {f, GL_AMBIENT, 1, 1, 1, 1}),
            call("glMaterialfv", {f, GL_EMISSION, 0.6f, 0.6f, 0.6f, 1}),
            call("glMaterialf", {f, GL_SHININESS, c.shininess}),
            call("glBegin", {GL_QUADS}),
        };
        // Keeps the head and tail indexing within range, and demands at least one call between
        // glBegin and the three closing calls.
        ASSERT_GT(calls.size(), head.size() + 3);
        for (size_t i = 0; i < head.size(); ++i)
            EXPECT_EQ(calls[i], head[i]) << "call " << i;
        const size_t n = calls.size();
        EXPECT_EQ(calls[n - 3], "glEnd()");
        EXPECT_EQ(calls[n - 2], "glPopAttrib()");
        // Texturing is enabled before glPushAttrib, so glPopAttrib does not turn it off again; the
        // pass needs this disable of its own.
        EXPECT_EQ(calls[n - 1], call("glDisable", {GL_TEXTURE_2D}));
        EXPECT_EQ(gl_recorder::Count("glBegin"), 1);
    }
}
