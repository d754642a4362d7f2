// One frame of a view state drawn headless and compared with its golden image, at the tolerance
// every engine picture shares.
#pragma once

#include <gtest/gtest.h>

#include "offscreen/offscreen_view.h"

// Paints one frame without its overlay (which also advances the animation) and compares the
// scene with tests/golden/<golden>.
::testing::AssertionResult FrameMatchesGolden(OffscreenView& view, ViewState& vs, const char* golden);
