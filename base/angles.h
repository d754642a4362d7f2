// Angles in double precision for every part of the program that computes in doubles (the mesh
// generator, the measurement, the tools): pi, degrees and radians, and angles taken round a turn.
// Header only. The drawing keeps its own single-precision constants, which its pictures depend on.
#pragma once

#include <cmath>
#include <numbers>

constexpr double kPi = std::numbers::pi;

constexpr double Radians(double degrees) { return degrees * kPi / 180.0; }
constexpr double Degrees(double radians) { return radians * 180.0 / kPi; }

// An angle in degrees taken into [0, 360).
inline double Wrap360(double degrees)
{
    degrees = std::fmod(degrees, 360.0);
    return degrees < 0 ? degrees + 360.0 : degrees;
}
