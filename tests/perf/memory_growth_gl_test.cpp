// Running does not grow the heap: with the stroke display running, the bytes in use of the later
// half of 10,000 paints grow, window by window, by less than half of what a leak of 100 bytes a
// paint adds. The allocator's counts, not the resident size: a small leak hides in freed memory
// that stays resident, and llvmpipe's buffers make the resident size swing with the allocator's
// policy. What remains is a swing of a few of llvmpipe's 64 KiB blocks from paint to paint, and
// one-off steps as its bins find their size (at paints that depend on timing): a window's level is
// its lowest sample, and a step lands in one window where a leak lands in every one, so the median
// window counts. A small framebuffer keeps it quick; the drawing is the window's.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "tests/perf/silent_target.h"
#include "tests/support/blank_atlas.h"
#include "tests/support/shared_view.h"

namespace {
constexpr int kWidth = 70;
constexpr int kHeight = 54;
constexpr int kSettlingPaints = 5000;  // the first half: the heaps find their size
constexpr int kWindows = 10;           // the later half, in windows of
constexpr int kWindowPaints = 500;     // paints each,
constexpr int kSamplePaints = 50;      // sampled this often
constexpr long kSmallestLeak = 100;    // bytes a paint: a leak this small must fail
// Half of what that leak adds to a window, so that it fails with room to spare.
constexpr long kAllowedWindowGrowth = kSmallestLeak * kWindowPaints / 2;

// Bytes the allocator has handed out and not had back, in every arena and in mapped blocks alike.
long BytesInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

void Paint(OffscreenView& view, ViewState& vs, int paints)
{
    SilentTarget target;
    for (int i = 0; i < paints; ++i)
        view.Paint(vs, target);
}

TEST(MemoryGrowthGLTest, TheLaterHalfOfTenThousandPaintsHoldsNoLeak)
{
    std::string reason;
    OffscreenView* view = SharedView(kWidth, kHeight, BlankAtlasPath(), &reason);
    if (!view)
        GTEST_SKIP() << "no headless GL context: " << reason;
    const std::unique_ptr<ViewState> vs = NewViewState();
    vs->m_clientHeight = kHeight;
    vs->m_showStrokes = 1;
    // Running: every stroke, flash and flow of the cycle is drawn.
    vs->m_speed = 7.0f;

    Paint(*view, *vs, kSettlingPaints);
    std::vector<long> levels;  // each window's lowest sample
    for (int w = 0; w < kWindows; ++w) {
        long lowest = BytesInUse();
        for (int p = 0; p < kWindowPaints; p += kSamplePaints) {
            Paint(*view, *vs, kSamplePaints);
            lowest = std::min(lowest, BytesInUse());
        }
        levels.push_back(lowest);
    }

    std::string report = "KiB in use, the lowest of each " + std::to_string(kWindowPaints) + " paints from paint " +
                         std::to_string(kSettlingPaints) + ":";
    std::vector<long> growth;
    for (size_t i = 0; i < levels.size(); ++i) {
        report += " " + std::to_string(levels[i] / 1024);
        if (i > 0)
            growth.push_back(levels[i] - levels[i - 1]);
    }
    std::printf("%s\n", report.c_str());
    std::sort(growth.begin(), growth.end());
    const long median = growth[growth.size() / 2];
    EXPECT_LE(median, kAllowedWindowGrowth)
        << "the median window grew by " << median << " bytes, " << median / kWindowPaints << " a paint; " << report;
}
}  // namespace
