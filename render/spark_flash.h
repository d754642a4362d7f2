// The ignition spark: two small glowing fans at the tips of a bank's two plugs, shown for a short
// window of shaft angle around firing. Draws unlit and untextured; relies on smooth shading and
// blending being set up, and leaves lighting on and the rim colour current.
#pragma once

#include "engine/view_state.h"

// phase: 0 for the front bank, 180 for the rear bank (drawn under the caller's kRearBankOffset translation).
void DrawSparkFlash(const ViewState& vs, float phase);
