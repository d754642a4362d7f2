// The fixed state's order, the projection on resize (including a zero height) and the camera.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

#include "render/gl_state.h"
#include "tests/support/gl_recorder.h"

TEST(GLState, InitSetsTheFixedStateInOrder)
{
    gl_recorder::Clear();
    InitGLState();
    const std::vector<std::string> want = {
        "glClearColor(0.100000001, 0.100000001, 0.600000024, 1)",
        "glLightModelf(2898, 1)",                          // GL_LIGHT_MODEL_TWO_SIDE
        "glLightfv(16384, 4611, 1, 2, 0.5, 0.800000012)",  // GL_LIGHT0, GL_POSITION
        "glEnable(16384)",                                 // GL_LIGHT0
        "glEnable(2896)",                                  // GL_LIGHTING
        "glPolygonMode(1028, 6914)",                       // GL_FRONT, GL_FILL
        "glShadeModel(7425)",                              // GL_SMOOTH
        "glEnable(2929)",                                  // GL_DEPTH_TEST
        "glEnable(2977)",                                  // GL_NORMALIZE
        "glCullFace(1029)",                                // GL_BACK, culling stays off
        "glBlendFunc(770, 771)",
        "glEnable(3042)",  // GL_BLEND
    };
    EXPECT_EQ(gl_recorder::FormatAll(), want);
}

namespace {
int WrongAspectsOfTheFirstTwoResizes()
{
    const struct {
        int w, h;
        double aspect;
    } resizes[] = {{640, 0, 1.0}, {800, 600, 800.0 / 600.0}};
    int wrong = 0;
    for (const auto& r : resizes) {
        gl_recorder::Clear();
        ResizeGL(r.w, r.h);
        const auto& calls = gl_recorder::Calls();
        if (calls.size() != 6u || calls[3].name != "gluPerspective" || calls[3].args[1] != r.aspect) {
            std::fprintf(stderr, "resize %d x %d: %s\n", r.w, r.h,
                         calls.size() > 3 ? gl_recorder::Format(calls[3]).c_str() : "too few calls");
            ++wrong;
        }
    }
    return wrong;
}
}  // namespace

// A window that is minimised when it first gets a size reports a height of 0 before any usable
// one: the projection then has the aspect 1, and the next real size sets its own. Run in a
// process of its own, so no earlier resize has left an aspect behind.
TEST(GLState, ZeroHeightAsTheFirstResizeGivesAspectOne)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(WrongAspectsOfTheFirstTwoResizes() == 0 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(GLState, ResizeSetsViewportProjectionAndResetsModelView)
{
    // On a scaled screen the viewport covers the device pixels, the aspect is the client size's.
    const struct {
        const char* name;
        int w, h;
        double ratio;
        int viewportW, viewportH;
        double wantAspect;
    } cases[] = {
        {"800 x 600", 800, 600, 1.0, 800, 600, 800.0 / 600.0},
        {"height 0 keeps the last aspect", 700, 0, 1.0, 700, 0, 800.0 / 600.0},
        {"1 x 1", 1, 1, 1.0, 1, 1, 1.0},
        {"width 0 keeps the last aspect", 0, 500, 1.0, 0, 500, 1.0},
        {"4000 x 3000", 4000, 3000, 1.0, 4000, 3000, 4000.0 / 3000.0},
        {"698 x 533 at ratio 2", 698, 533, 2.0, 1396, 1066, 698.0 / 533.0},
        {"698 x 533 at ratio 1.25, rounded", 698, 533, 1.25, 873, 666, 698.0 / 533.0},
        {"700 x 545 at ratio 1.5, rounded", 700, 545, 1.5, 1050, 818, 700.0 / 545.0},
        {"233 x 181 at ratio 3", 233, 181, 3.0, 699, 543, 233.0 / 181.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        gl_recorder::Clear();
        ResizeGL(c.w, c.h, c.ratio);
        const auto& calls = gl_recorder::Calls();
        ASSERT_EQ(calls.size(), 6u);
        EXPECT_EQ(gl_recorder::Format(calls[0]),
                  "glViewport(0, 0, " + std::to_string(c.viewportW) + ", " + std::to_string(c.viewportH) + ")");
        EXPECT_EQ(gl_recorder::Format(calls[1]), "glMatrixMode(5889)");  // GL_PROJECTION
        EXPECT_EQ(calls[2].name, "glLoadIdentity");
        EXPECT_EQ(calls[3].name, "gluPerspective");
        EXPECT_EQ(calls[3].args[0], 45.0);
        EXPECT_DOUBLE_EQ(calls[3].args[1], c.wantAspect);
        EXPECT_EQ(calls[3].args[2], 10.0);
        EXPECT_EQ(calls[3].args[3], 370.0);
        EXPECT_EQ(gl_recorder::Format(calls[4]), "glMatrixMode(5888)");  // GL_MODELVIEW
        EXPECT_EQ(calls[5].name, "glLoadIdentity");
    }
}
