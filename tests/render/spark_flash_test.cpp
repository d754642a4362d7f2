// The spark flash: its window of shaft angle (both ends excluded), the growing rim, the two fans
// with their colours and corner order, the lighting bracket, and the rear bank's phase.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>

#include "render/spark_flash.h"
#include "tests/render/recorded_vertices.h"

namespace {
// Draws the spark flash at chosen shaft angles and checks what it sends to GL. The first test
// walks a table of angles and bank phases and compares both fans with worked values; the second
// checks the order of the state calls around the fans. Both read the recorder's one shared log, so
// it has to be cleared before each draw or the calls of an earlier case would be counted too.
std::unique_ptr<ViewState> AtShaftAngle(float sigma)
{
    auto vs = NewViewState();
    vs->m_shaftAngle = sigma;
    return vs;
}
}  // namespace

TEST(SparkFlash, WindowAndGrowth)
{
    const struct {
        const char* name;
        float sigma;
        // Subtracted from sigma to give the angle a that the window is tested on: sigma 270 with
        // phase 180 gives a = 90, the same flash as the front bank at 90.
        float phase;
        bool shows;
        float radius;  // of the rim, when it shows
        // Radius and depth grow together: the table follows radius = 1 + 0.0666 * (a - 80) and z =
        // -24.1 + 0.2 * radius, so a = 90 gives 1.666 and -23.767.
        float rimZ;
    } cases[] = {
        {"a = 70: window opens just after", 70.0f, 0.0f, false, 0, 0},
        {"a = 105: window has closed", 105.0f, 0.0f, false, 0, 0},
        {"a = 70.5", 70.5f, 0.0f, true, 0.367f, -24.027f},
        {"a = 80: unit rim", 80.0f, 0.0f, true, 1.0f, -23.9f},
        {"a = 104.9", 104.9f, 0.0f, true, 2.658f, -23.568f},
        {"front bank, sigma 90", 90.0f, 0.0f, true, 1.666f, -23.767f},
        {"front bank, sigma 270", 270.0f, 0.0f, false, 0, 0},
        {"rear bank, sigma 90: a = -90", 90.0f, 180.0f, false, 0, 0},
        {"rear bank, sigma 270: a = 90", 270.0f, 180.0f, true, 1.666f, -23.767f},
        {"rear bank, sigma 0: a = -180", 0.0f, 180.0f, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = AtShaftAngle(c.sigma);
        gl_recorder::Clear();
        DrawSparkFlash(*vs, c.phase);
        if (!c.shows) {
            // Outside the window not even the lighting calls may be made.
            EXPECT_TRUE(gl_recorder::Calls().empty());
            continue;
        }
        const auto batches = RecordedBatches();
        ASSERT_EQ(batches.size(), 2u);
        const float plugY[2] = {9.0f, -9.0f};
        for (int fan = 0; fan < 2; ++fan) {
            SCOPED_TRACE(fan == 0 ? "upper plug" : "lower plug");
            const auto& v = batches[fan].vertices;
            EXPECT_EQ(batches[fan].mode, GL_TRIANGLE_FAN);
            ASSERT_EQ(v.size(), 10u);
            EXPECT_FLOAT_EQ(v[0].x, 11.5f);
            EXPECT_FLOAT_EQ(v[0].y, plugY[fan]);
            EXPECT_FLOAT_EQ(v[0].z, -24.9f);
            for (int ch = 0; ch < 4; ++ch)
                EXPECT_FLOAT_EQ(v[0].colour[ch], 1.0f);
            // Rim: +y corner first, then -x, -y, +x, and the first again.
            const float want[9][2] = {{0, 1},  {-0.7071f, 0.7071f}, {-1, 0}, {-0.7071f, -0.7071f},
                                      {0, -1}, {0.7071f, -0.7071f}, {1, 0},  {0.7071f, 0.7071f},
                                      {0, 1}};
            for (int n = 1; n <= 9; ++n) {
                SCOPED_TRACE(n);
                // At a = 90 the second corner lies 1.666 * -0.7071 = -1.178 from the plug in x.
                EXPECT_NEAR(v[n].x - 11.5f, c.radius * want[n - 1][0], 0.0015f);
                EXPECT_NEAR(v[n].y - plugY[fan], c.radius * want[n - 1][1], 0.0015f);
                EXPECT_NEAR(v[n].z, c.rimZ, 0.0006f);
                const float rim[4] = {0.5f, 0.5f, 1.0f, 0.3f};
                for (int ch = 0; ch < 4; ++ch)
                    EXPECT_FLOAT_EQ(v[n].colour[ch], rim[ch]);
            }
            // Compared exactly, since a mismatch within the tolerance above would still leave a
            // slit in the fan.
            EXPECT_EQ(v[9].x, v[1].x);
            EXPECT_EQ(v[9].y, v[1].y);
        }
    }
}

TEST(SparkFlash, LightingOffBeforeThePushAndOnAfterThePop)
{
    auto vs = AtShaftAngle(90.0f);
    gl_recorder::Clear();
    DrawSparkFlash(*vs, 0.0f);
    const auto calls = gl_recorder::FormatAll();
    ASSERT_GE(calls.size(), 4u);
    // Lighting is already off when the push saves it, so the pop restores it as off and the last
    // enable is what turns it back on.
    EXPECT_EQ(calls[0], "glDisable(" + std::to_string(GL_LIGHTING) + ")");
    EXPECT_EQ(calls[1], "glPushAttrib(" + std::to_string(GL_LIGHTING_BIT) + ")");
    EXPECT_EQ(calls[calls.size() - 2], "glPopAttrib()");
    EXPECT_EQ(calls.back(), "glEnable(" + std::to_string(GL_LIGHTING) + ")");
    EXPECT_EQ(gl_recorder::Count("glBegin"), 2);
    EXPECT_EQ(gl_recorder::Count("glEnd"), 2);
    EXPECT_EQ(gl_recorder::Count("glColor4fv"), 4);  // core, rim for each fan; the rim stays current
    // Moving the flash to the rear bank is the caller's job; the phase changes only the timing.
    EXPECT_EQ(gl_recorder::Count("glPushMatrix"), 0);
    EXPECT_EQ(gl_recorder::Count("glEnable") + gl_recorder::Count("glDisable"), 2) << "no texturing";
}
