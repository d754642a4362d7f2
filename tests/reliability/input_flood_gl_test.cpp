// Input floods between real frames: mouse jumps of a million pixels and ten thousand auto-repeated
// key presses, each handled as the view handles it (action, then the camera clamp), with frames
// drawn on llvmpipe in between. No GL error, every number finite, the camera back in range.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cmath>
#include <memory>

#include "engine/input.h"
#include "render/scene.h"
#include "tests/support/headless_renderer.h"
#include "tools/soak.h"

namespace {
std::unique_ptr<ViewState> FreshView()
{
    auto vs = std::make_unique<ViewState>();
    ConstructViewState(*vs);
    return vs;
}

HeadlessRenderer* Renderer()
{
    std::string reason;
    HeadlessRenderer* r = HeadlessRenderer::Get(64, 48, &reason);
    EXPECT_NE(r, nullptr) << reason;
    return r;
}
}  // namespace

TEST(InputFloodGLTest, MillionPixelJumpsComeBackAndDrawCleanly)
{
    ASSERT_NE(Renderer(), nullptr);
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
        auto vs = FreshView();
        DragAction(*vs, 0, 0, 0);
        ClampCamera(*vs);
        DragAction(*vs, c.buttons, c.dx, c.dy);
        ClampCamera(*vs);
        RenderFrame(*vs);
        // The yaw comes back by one turn per message; moves without a button keep it coming.
        int moves = 0;
        while (!(vs->m_viewYaw >= 0.0f && vs->m_viewYaw <= 360.0f) && moves < 10000) {
            DragAction(*vs, 0, c.dx, c.dy);
            ClampCamera(*vs);
            if (++moves % 100 == 0)
                RenderFrame(*vs);
        }
        RenderFrame(*vs);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(ViewStateFault(*vs), "");
        EXPECT_TRUE(std::isfinite(vs->m_viewPanX));
        EXPECT_EQ(std::abs(vs->m_viewPanX - 8.0f), c.buttons == MK_RBUTTON ? 100000.0f : 0.0f);
    }
}

TEST(InputFloodGLTest, TenThousandRepeatsOfEveryKeyBetweenFrames)
{
    ASSERT_NE(Renderer(), nullptr);
    for (const SoakInput& input : SoakInputs()) {
        if (input.kind != SoakInput::Key)
            continue;
        SCOPED_TRACE(input.name);
        auto vs = FreshView();
        vs->m_showStrokes = 1;
        for (int i = 0; i < 10000; ++i) {
            KeyAction(*vs, input.code);  // an auto-repeat is one more key-down message
            ClampCamera(*vs);
            if (i % 500 == 0)
                RenderFrame(*vs);
        }
        RenderFrame(*vs);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        EXPECT_EQ(ViewStateFault(*vs), "");
    }
}
