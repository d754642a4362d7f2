// Window sizes a user or a window system can produce, through the real GL on llvmpipe: each one
// through ResizeGL and then a whole frame. The projection must stay finite (a zero height keeps
// the last usable aspect) and no frame may leave a GL error.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>

#include "render/gl_state.h"
#include "render/scene.h"
#include "tests/support/shared_view.h"

namespace {
bool ProjectionIsFinite()
{
    GLfloat m[16];
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    for (GLfloat v : m)
        if (!std::isfinite(v))
            return false;
    return true;
}
}  // namespace

TEST(WindowSizeGLTest, OddSizesKeepAFiniteProjectionAndLeaveNoGLError)
{
    std::string reason;
    OffscreenView* view = SharedView(64, 48, VELKOR_DEFAULT_ATLAS, &reason);
    ASSERT_NE(view, nullptr) << reason;
    const std::unique_ptr<ViewState> vs = NewViewState();
    vs->m_showStrokes = 1;

    const struct {
        const char* name;
        int width, height;
    } cases[] = {
        {"0 x 0 (minimised)", 0, 0},
        {"700 x 0", 700, 0},
        {"0 x 600", 0, 600},
        {"1 x 1", 1, 1},
        {"4000 x 3000", 4000, 3000},
        {"700 x 0 after 4000 x 3000", 700, 0},
        {"the usual 700 x 540", 700, 540},
    };
    while (glGetError() != GL_NO_ERROR) {
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vs->m_clientHeight = c.height;
        ResizeGL(c.width, c.height);
        EXPECT_TRUE(ProjectionIsFinite());
        for (int frame = 0; frame < 3; ++frame)
            RenderFrame(*vs);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}
