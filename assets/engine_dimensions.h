// The engine dimension that both the mesh generator and the drawing use: how far each rotor
// centre sits off the shaft axis. A plain constant in model units; no GL.
#pragma once

// Shaft axis to rotor centre: each rotor centre circles the axis at this radius. Single precision,
// as the drawing computes; the generator's double arithmetic holds it exactly.
constexpr float kEccentricity = 4.0f;
