// The engine's figures that several parts of the program share: the trochoid's generating radius
// and eccentricity and the housing's width (the mesh generator, the analysis and the drawing), and
// how many rotors it has (the reports). Plain constants; no GL.
#pragma once

// Rotor centre to apex, R, in model units: the generator's housing and rotor, the built-in design.
constexpr double kGeneratingRadius = 27.4;

// Shaft axis to rotor centre, e: each rotor centre circles the axis at this radius. Single
// precision, as the drawing computes; the generator's double arithmetic holds it exactly.
constexpr float kEccentricity = 4.0f;

// The rotor housing's width along the engine axis, B, in model units.
constexpr double kHousingWidth = 15.0;

// A twin-rotor engine: each rotor fires one chamber per shaft turn.
constexpr int kRotors = 2;
