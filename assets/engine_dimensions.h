// The engine's figures that several parts of the program share: how far each rotor centre sits off
// the shaft axis (the mesh generator and the drawing), and how many rotors it has (the reports).
// Plain constants; no GL.
#pragma once

// Shaft axis to rotor centre: each rotor centre circles the axis at this radius. Single precision,
// as the drawing computes; the generator's double arithmetic holds it exactly.
constexpr float kEccentricity = 4.0f;

// A twin-rotor engine: each rotor fires one chamber per shaft turn.
constexpr int kRotors = 2;
