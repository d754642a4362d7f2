// The two dimensions that several drawing files share: where the rear bank lies and how far each
// rotor centre sits off the shaft axis. Plain constants in model units; no GL.
#pragma once

// The rear bank's parts are the front bank's moved along X by this much.
constexpr float kRearBankOffset = -23.0f;
// Shaft axis to rotor centre: each rotor centre circles the axis at this radius.
constexpr float kEccentricity = 4.0f;
