// Running does not grow the process: the resident size after 10,000 frames with the stroke
// display on is within 1 MiB of the size after 100. A small framebuffer keeps it quick; the
// drawing code and the GL state it goes through are the same as at the view's size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "tests/perf/silent_target.h"
#include "tests/support/blank_atlas.h"
#include "tests/support/shared_view.h"

namespace {
constexpr int kWidth = 70;
constexpr int kHeight = 54;
constexpr long kAllowedGrowth = 1024 * 1024;

// Resident bytes, from the second field of /proc/self/statm (pages); -1 when unreadable.
long ResidentBytes()
{
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f)
        return -1;
    long size = 0, resident = -1;
    if (std::fscanf(f, "%ld %ld", &size, &resident) != 2)
        resident = -1;
    std::fclose(f);
    return resident < 0 ? -1 : resident * sysconf(_SC_PAGESIZE);
}

void RunFrames(OffscreenView& view, ViewState& vs, int frames)
{
    SilentTarget target;
    for (int i = 0; i < frames; ++i)
        view.Paint(vs, target);
}

TEST(ResidentMemoryGLTest, TenThousandFramesWithTheStrokeDisplayStayWithinAMebibyte)
{
    std::string reason;
    OffscreenView* view = SharedView(kWidth, kHeight, BlankAtlasPath(), &reason);
    if (!view)
        GTEST_SKIP() << "no headless GL context: " << reason;
    const std::unique_ptr<ViewState> vs = NewViewState();
    vs->m_clientHeight = kHeight;
    vs->m_showStrokes = 1;
    // Running: every stroke, flash and flow of the cycle is drawn. (With the camera spinning too,
    // the resident size settles about 1.8 MiB higher by frame 3,500 and then stays: llvmpipe's
    // bins and the allocator finding their size for every view angle, not growth per frame.)
    vs->m_speed = 7.0f;

    RunFrames(*view, *vs, 100);
    const long after100 = ResidentBytes();
    ASSERT_GT(after100, 0) << "cannot read /proc/self/statm";
    RunFrames(*view, *vs, 10000 - 100);
    const long after10000 = ResidentBytes();
    std::printf("resident: %ld KiB after 100 frames, %ld KiB after 10,000\n", after100 / 1024, after10000 / 1024);
    EXPECT_LE(after10000 - after100, kAllowedGrowth);
}
}  // namespace
