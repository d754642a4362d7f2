// Input floods between real frames: mouse jumps of a million pixels and ten thousand auto-repeated
// key presses, each handled as the view handles it (action, then the camera clamp), with frames
// drawn on llvmpipe through the offscreen view in between. No GL error, every number finite, the
// camera back in range.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>

#include "engine/input.h"
#include "tests/support/shared_view.h"
#include "tests/support/succeeded.h"
#include "tools/render/soak.h"

namespace {
OffscreenView* View()
{
    std::string reason;
    OffscreenView* view = SharedView(64, 48, VELKOR_DEFAULT_ATLAS, &reason);
    EXPECT_NE(view, nullptr) << reason;
    return view;
}
}  // namespace

TEST(InputFloodGLTest, MillionPixelJumpsComeBackAndDrawCleanly)
{
    OffscreenView* view = View();
    ASSERT_NE(view, nullptr);
    const struct {
        const char* name;
        UINT buttons;
        int dx, dy;
    } cases[] = {
        {"left drag right and down", MK_LBUTTON, 1000000, 1000000},
        {"left drag left and up", MK_LBUTTON, -1000000, -1000000},
        {"right drag up and right", MK_RBUTTON, 1000000, -1000000},
        {"right drag down and left", MK_RBUTTON, -1000000, 1000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ViewState> vs = NewViewState();
        DragAction(*vs, 0, 0, 0);
        ClampCamera(*vs);
        DragAction(*vs, c.buttons, c.dx, c.dy);
        ClampCamera(*vs);
        view->PaintScene(*vs);
        // The yaw comes back by one turn per message; moves without a button keep it coming.
        int moves = 0;
        while (!(vs->m_viewYaw >= 0.0f && vs->m_viewYaw <= 360.0f) && moves < 10000) {
            DragAction(*vs, 0, c.dx, c.dy);
            ClampCamera(*vs);
            if (++moves % 100 == 0)
                view->PaintScene(*vs);
        }
        view->PaintScene(*vs);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_TRUE(Succeeded(ViewStateInRange(*vs)));
        EXPECT_TRUE(std::isfinite(vs->m_viewPanX));
        EXPECT_EQ(std::abs(vs->m_viewPanX - 8.0f), c.buttons == MK_RBUTTON ? 100000.0f : 0.0f);
    }
}

TEST(InputFloodGLTest, TenThousandRepeatsOfEveryKeyBetweenFrames)
{
    OffscreenView* view = View();
    ASSERT_NE(view, nullptr);
    for (const SoakInput& input : SoakInputs()) {
        if (input.kind != SoakInput::Key)
            continue;
        SCOPED_TRACE(input.name);
        const std::unique_ptr<ViewState> vs = NewViewState();
        vs->m_showStrokes = 1;
        for (int i = 0; i < 10000; ++i) {
            KeyAction(*vs, input.code);  // an auto-repeat is one more key-down message
            ClampCamera(*vs);
            if (i % 500 == 0)
                view->PaintScene(*vs);
        }
        view->PaintScene(*vs);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_TRUE(Succeeded(ViewStateInRange(*vs)));
    }
}
