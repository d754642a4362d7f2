// A painted frame allocates nothing: once llvmpipe has built its shader variants for the frame's
// states, 100 more frames make no call of the global operator new, from our drawing code or from
// anything it calls (llvmpipe compiles with LLVM, which allocates with operator new). Real GL
// through EGL, at the view's size.
#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>

#include "assets/texture_atlas.h"
#include "render/scene.h"
#include "tests/perf/allocation_counter.h"
#include "tests/support/headless_renderer.h"

namespace {
constexpr int kWidth = 700;
constexpr int kHeight = 540;
constexpr int kFrames = 100;

class FrameAllocationGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        if (!HeadlessRenderer::Get(kWidth, kHeight, &reason))
            GTEST_SKIP() << "no headless GL context: " << reason;
        m_vs = std::make_unique<ViewState>();
        ConstructViewState(*m_vs);
        m_vs->m_clientHeight = kHeight;
        // An empty file decodes to a white atlas: the textured effects sample a real texture.
        ASSERT_TRUE(LoadTextureAtlas(*m_vs, "/dev/null", &reason)) << reason;
    }

    std::unique_ptr<ViewState> m_vs;
};

TEST_F(FrameAllocationGLTest, RenderFrameAllocatesNothingAfterTheFirstFrame)
{
    const struct {
        const char* name;
        int strokes;
        float rotorAngle;
        float speed;
        float housingAlpha;
    } cases[] = {
        {"everything visible, stroke display off", 0, 0.0f, 0.0f, 1.0f},
        {"stroke display on at rho 30, standing", 1, 30.0f, 0.0f, 1.0f},
        // Running: the chambers go through every stroke and the flashes come and go.
        {"stroke display on, running at 10 degrees a frame", 1, 0.0f, 10.0f, 1.0f},
        {"translucent housings, running", 0, 0.0f, 10.0f, 0.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState& vs = *m_vs;
        vs.m_showStrokes = c.strokes;
        vs.m_rotorAngle = c.rotorAngle;
        vs.m_speed = c.speed;
        vs.m_housingAlpha = c.housingAlpha;
        // Warm-up. The first frame starts from the context's initial current attributes, the second
        // from what a frame leaves behind (the last texture coordinate, colour and normal), and
        // llvmpipe compiles a shader variant for each; from then on every frame starts alike.
        // Running, one full rotor turn more, so every stroke and flash has been drawn once.
        const int warmUp = 2 + (c.speed > 0.0f ? static_cast<int>(360.0f / c.speed) : 0);
        for (int i = 0; i < warmUp; ++i)
            RenderFrame(vs);

        const long before = allocation_counter::Count();
        for (int i = 0; i < kFrames; ++i)
            RenderFrame(vs);
        EXPECT_EQ(allocation_counter::Count() - before, 0) << "operator new calls in " << kFrames << " frames";
    }
}

// Hides a pointer from the optimiser, which may otherwise leave out a new and delete pair.
template <class T>
T* Escape(T* p)
{
    void* volatile sink = p;
    return static_cast<T*>(sink);
}

// The counter itself must see allocations, or the test above proves nothing.
TEST(AllocationCounterTest, CountsEveryFormOfNew)
{
    struct alignas(64) Wide {
        char bytes[64];
    };
    const long before = allocation_counter::Count();
    delete Escape(new int(1));
    delete[] Escape(new char[3]);
    delete Escape(new (std::nothrow) double(2.0));
    delete Escape(new Wide);
    std::string* text = Escape(new std::string(100, 'x'));  // the object and its long buffer
    delete text;
    EXPECT_EQ(allocation_counter::Count() - before, 6);
}
}  // namespace
