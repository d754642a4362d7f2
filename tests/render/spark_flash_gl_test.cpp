// The spark flash with the housings opaque, on llvmpipe: seen through the plug bore from beyond
// the open face of the front bank, the frame drawn with the flash differs from the same frame
// with the flash's fans dropped on their way to libGL. Its golden picture is the golden list's
// (tests/render/golden_pictures_gl_test.cpp).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "tests/support/fan_filter.h"
#include "tests/support/golden_states.h"
#include "tests/support/shared_view.h"

namespace {

// The golden list's flash state (tests/golden/golden_states.txt): through the plug bore with the
// housings opaque.
std::unique_ptr<ViewState> FlashView()
{
    std::string reason;
    auto vs = GoldenViewState("strokes_flash_bore", &reason);
    EXPECT_NE(vs, nullptr) << reason;
    return vs;
}

OffscreenView* View()
{
    std::string reason;
    OffscreenView* view = SharedView(700, 540, VELKOR_DEFAULT_ATLAS, &reason);
    EXPECT_NE(view, nullptr) << reason;
    return view;
}

// The flash must stand out, not tint: 64 levels is a quarter of the range, more than the gas
// in front of a fan lets through (at alpha 0.75 a fan behind it changes a pixel by at most
// 0.25 x 230 levels). 40 pixels is about one fan's visible band at each of the two plugs.
TEST(SparkFlashGLTest, ShowsThroughThePlugBoresWithTheHousingsOpaque)
{
    OffscreenView* view = View();
    ASSERT_NE(view, nullptr);
    std::vector<uint8_t> frames[2];
    for (int drop = 0; drop < 2; ++drop) {
        auto vs = FlashView();
        ASSERT_NE(vs, nullptr);
        fan_filter::TakeFanCount();
        fan_filter::SetDropFans(drop == 1);
        view->PaintScene(*vs);
        frames[drop] = view->ReadScene();
        fan_filter::SetDropFans(false);
        EXPECT_EQ(fan_filter::TakeFanCount(), 2) << "both front plugs flash in this frame";
    }
    int strong = 0;
    for (size_t i = 0; i + 3 < frames[0].size(); i += 4) {
        int d = 0;
        for (int c = 0; c < 3; ++c)
            d = std::max(d, std::abs(frames[0][i + c] - frames[1][i + c]));
        if (d >= 64)
            ++strong;
    }
    EXPECT_GE(strong, 40) << "pixels where the flash changes a channel by 64 levels or more";
}

}  // namespace
