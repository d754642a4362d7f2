// The ignition spark: two small glowing fans at the tips of a bank's two plugs, shown for a short
// window of shaft angle around firing. Draws unlit and untextured; relies on smooth shading and
// blending being set up, and leaves lighting on and the rim colour current.
#pragma once

#include "engine/view_state.h"

// The flash shows while the shaft stands above kSparkWindowOpen and below kSparkWindowClose
// degrees after the bank's phase (both ends excluded): from 20 degrees before its chambers' top
// dead centre at the plugs (shaft 90 after the phase) to 15 after it.
constexpr float kSparkWindowOpen = 70.0f;
constexpr float kSparkWindowClose = 105.0f;

// phase: 0 for the front bank, 180 for the rear bank (drawn under the caller's rear bank translation).
void DrawSparkFlash(const ViewState& vs, float phase);
