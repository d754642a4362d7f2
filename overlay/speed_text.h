// The speed readout's text: rpm alone, or in fixed mode with the angles shown, rpm with the rotor
// and shaft angles. Formatting only; bounded to the view's 40-byte text buffer.
#pragma once

#include "engine/view_state.h"

// Rewrites vs.m_speedText from the speed, the mode, the angle switch and the two angles.
void FormatSpeedText(ViewState& vs);
