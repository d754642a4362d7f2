// The stroke display pass: port flows, chamber outlines, spark flashes and chamber gas. Runs
// inside the scene after the rotors and before the housings; leaves matrix and state as found.
#pragma once

#include "engine/view_state.h"

void DrawStrokeDisplay(ViewState& vs);
