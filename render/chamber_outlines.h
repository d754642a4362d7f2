// The cross-sections of the six working chambers: 13 housing points and 13 rotor-flank points per
// chamber, computed from the rotor and shaft angles into the view state. Issues no GL call; it
// relies on the shaft angle having been derived from the rotor angle in the same frame.
#pragma once

#include "engine/view_state.h"

// Front rotor, flank phase 0, 120 or 240 degrees: writes chamber slot - 1. A slot outside 1 to 3
// computes the points and stores nothing.
void ComputeFrontChamberOutline(ViewState& vs, float phase, int slot);
// Rear rotor (half a turn from the front one): writes chamber slot + 2, the same slot rule.
void ComputeRearChamberOutline(ViewState& vs, float phase, int slot);
