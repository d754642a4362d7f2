// Golden frames: the renderer's pixels through the image comparison.
#include "tests/support/golden_frame.h"

#include "tests/support/image_compare.h"

::testing::AssertionResult FrameMatchesGolden(HeadlessRenderer& renderer, ViewState& vs, const char* golden)
{
    const std::vector<uint8_t> pixels = renderer.Frame(vs);
    const ImageComparison cmp = CompareWithGolden(pixels, renderer.Width(), renderer.Height(), golden,
                                                  kGoldenMaxDifference, kGoldenMeanDifference);
    if (cmp.passed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << cmp.message;
}
