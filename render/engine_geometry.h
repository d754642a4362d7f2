// The dimensions that several drawing files share: where the rear bank lies, and (from the
// assets) how far each rotor centre sits off the shaft axis. Plain constants in model units; no GL.
#pragma once

#include "assets/engine_dimensions.h"

// The rear bank's parts are the front bank's moved along X by this much.
constexpr float kRearBankOffset = -23.0f;
