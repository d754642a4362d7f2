// One frame of a view state drawn headless and compared with its golden image, at the tolerances
// every engine picture shares.
#pragma once

#include <gtest/gtest.h>

#include "offscreen/offscreen_view.h"

// llvmpipe is deterministic on one machine; across CPUs its rasteriser may round a few edge
// pixels differently. A handful of channels may differ strongly at silhouettes (max 96), but the
// picture as a whole must agree almost exactly (mean 0.5 of 255). Translucent parts and gas add
// no variance of their own: blending is exact in 8 bits.
constexpr int kGoldenMaxDifference = 96;
constexpr double kGoldenMeanDifference = 0.5;

// Paints one frame without its overlay (which also advances the animation) and compares the
// scene with tests/golden/<golden>.
::testing::AssertionResult FrameMatchesGolden(OffscreenView& view, ViewState& vs, const char* golden);
