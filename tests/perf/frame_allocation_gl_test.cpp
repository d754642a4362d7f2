// A painted frame allocates nothing: once llvmpipe has built its shader variants for the frame's
// states, 100 more paints (RenderFrame, then the speed overlay) make no call of the global
// operator new, from our code or from anything it calls (llvmpipe compiles with LLVM, which
// allocates with operator new), and the drawing code takes nothing from the C library's malloc
// either. The GL driver's own C allocations inside the GL calls (its per-frame working memory,
// about 15 MB a frame here) are counted apart and only reported: they are the driver's, and
// docs/PERFORMANCE.md gives them. Real GL through the offscreen view, at the window's size. The
// overlay draws on a device context that only keeps its state: what a toolkit's painter allocates
// is not ours.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "tests/perf/allocation_counter.h"
#include "tests/perf/malloc_counter.h"
#include "tests/perf/silent_target.h"
#include "tests/support/blank_atlas.h"
#include "tests/support/shared_view.h"

namespace {
constexpr int kWidth = 700;
constexpr int kHeight = 540;
constexpr int kFrames = 100;

class FrameAllocationGLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        // A white atlas: the textured effects sample a real texture.
        m_view = SharedView(kWidth, kHeight, BlankAtlasPath(), &reason);
        if (!m_view)
            GTEST_SKIP() << "no headless GL context: " << reason;
        m_vs = NewViewState();
        m_vs->m_clientHeight = kHeight;
    }

    void Paint() { m_view->Paint(*m_vs, m_target); }

    OffscreenView* m_view = nullptr;
    SilentTarget m_target;
    std::unique_ptr<ViewState> m_vs;
};

TEST_F(FrameAllocationGLTest, PaintsAllocateNothingOnceTheShadersAreBuilt)
{
    const struct {
        const char* name;
        int strokes;
        float rotorAngle;
        float speed;
        float housingAlpha;
        int accelMode;   // 1: the tachometer
        int showAngles;  // fixed mode: the longer text
    } cases[] = {
        {"everything visible, stroke display off", 0, 0.0f, 0.0f, 1.0f, 0, 0},
        {"stroke display on at rho 30, standing", 1, 30.0f, 0.0f, 1.0f, 0, 1},
        // Running: the chambers go through every stroke and the flashes come and go.
        {"stroke display on, running at 10 degrees a frame", 1, 0.0f, 10.0f, 1.0f, 0, 1},
        {"translucent housings, running, tachometer", 0, 0.0f, 10.0f, 0.3f, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState& vs = *m_vs;
        vs.m_showStrokes = c.strokes;
        vs.m_rotorAngle = c.rotorAngle;
        vs.m_speed = c.speed;
        vs.m_housingAlpha = c.housingAlpha;
        vs.m_accelMode = c.accelMode;
        vs.m_showAngles = c.showAngles;
        // Warm-up. The first frame starts from the context's initial current attributes, the second
        // from what a frame leaves behind (the last texture coordinate, colour and normal), and
        // llvmpipe compiles a shader variant for each; from then on every frame starts alike.
        // Running, one full rotor turn more, so every stroke and flash has been drawn once.
        const int warmUp = 2 + (c.speed > 0.0f ? static_cast<int>(360.0f / c.speed) : 0);
        for (int i = 0; i < warmUp; ++i)
            Paint();

        const long before = allocation_counter::Count();
        const malloc_counter::Totals ownBefore = malloc_counter::Own();
        const malloc_counter::Totals allBefore = malloc_counter::All();
        for (int i = 0; i < kFrames; ++i) {
            // Accelerator mode falls back towards idle: keep the speed so the frames stay alike.
            vs.m_speed = c.speed;
            Paint();
        }
        const malloc_counter::Totals own = malloc_counter::Own();
        const malloc_counter::Totals all = malloc_counter::All();
        EXPECT_EQ(allocation_counter::Count() - before, 0) << "operator new calls in " << kFrames << " paints";
        if (!malloc_counter::Available())
            continue;  // the sanitizer's runtime owns malloc
        EXPECT_EQ(own.calls - ownBefore.calls, 0) << "malloc calls of the drawing code in " << kFrames << " paints";
        // The rest is the driver's (inside GL calls and on its own threads); that there is some shows
        // that the counter sees them.
        const long driverCalls = (all.calls - allBefore.calls) - (own.calls - ownBefore.calls);
        const long driverBytes = (all.bytes - allBefore.bytes) - (own.bytes - ownBefore.bytes);
        EXPECT_GT(driverCalls, 0);
        std::printf("%s: the GL driver's malloc, a paint: %ld calls, %ld KiB\n", c.name, driverCalls / kFrames,
                    driverBytes / kFrames / 1024);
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

// The malloc counter must see every form, and tell the drawing code's from the driver's.
TEST(MallocCounterTest, CountsEveryFormAndKeepsTheDriversApart)
{
    if (!malloc_counter::Available())
        GTEST_SKIP() << "the sanitizer's runtime owns malloc";
    const malloc_counter::Totals own = malloc_counter::Own();
    const malloc_counter::Totals all = malloc_counter::All();
    std::free(Escape(std::malloc(10)));
    std::free(Escape(std::calloc(2, 10)));
    std::free(Escape(std::realloc(nullptr, 30)));
    std::free(Escape(std::aligned_alloc(64, 64)));
    void* aligned = nullptr;
    ASSERT_EQ(posix_memalign(&aligned, 64, 50), 0);
    std::free(Escape(aligned));
    delete Escape(new char[60]);  // new takes its block from malloc
    {
        const malloc_counter::GLCall insideGL;
        std::free(Escape(std::malloc(1000)));
    }
    const malloc_counter::Totals ownAfter = malloc_counter::Own();
    const malloc_counter::Totals allAfter = malloc_counter::All();
    EXPECT_EQ(ownAfter.calls - own.calls, 6);
    EXPECT_EQ(ownAfter.bytes - own.bytes, 10 + 20 + 30 + 64 + 50 + 60);
    EXPECT_EQ(allAfter.calls - all.calls, 7);
    EXPECT_EQ(allAfter.bytes - all.bytes, 10 + 20 + 30 + 64 + 50 + 60 + 1000);
}
}  // namespace
