// Golden frames: the view's scene through the image comparison.
#include "tests/support/golden_frame.h"

#include "tests/support/image_compare.h"

::testing::AssertionResult FrameMatchesGolden(OffscreenView& view, ViewState& vs, const char* golden)
{
    view.PaintScene(vs);
    const ImageComparison cmp = CompareWithGolden(view.ReadScene(), view.Width(), view.Height(), golden);
    if (cmp.passed)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << cmp.message;
}
