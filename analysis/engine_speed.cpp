// Figures at a speed. |P'(a)|^2 = R^2 + 9e^2 + 6eR cos 2a = (R + 3e)^2 (1 - k^2 sin^2 a), so the
// running surface's length and the apex's mean speed are elliptic integrals of the second kind,
// which the standard library's special functions evaluate.
#include "analysis/engine_speed.h"

#include <cmath>

#include "base/angles.h"

namespace {
double Modulus(double R, double e) { return std::sqrt(12 * e * R) / (R + 3 * e); }
}  // namespace

double ShaftRadiansPerSecond(double rpm) { return 2 * kPi * rpm / 60; }
double RotorRadiansPerSecond(double rpm) { return ShaftRadiansPerSecond(rpm) / 3; }

double IndicatedPower(double work, int rotors, double rpm) { return work * rotors * rpm / 60; }
double IndicatedTorque(double work, int rotors) { return work * rotors / (2 * kPi); }

ApexSpeeds ApexSlidingSpeeds(double R, double e, double rpm)
{
    const double w = RotorRadiansPerSecond(rpm);
    return {(R - 3 * e) * w, (R + 3 * e) * w, w * 2 / kPi * (R + 3 * e) * std::comp_ellint_2(Modulus(R, e))};
}

double RotorTipSpeed(double R, double rpm) { return R * RotorRadiansPerSecond(rpm); }

double RunningSurfaceLength(double R, double e, double a)
{
    // E(a | k) for any a: whole half turns add 2 E(k) each.
    const double halfTurns = std::floor(a / kPi + 0.5);
    const double rest = a - halfTurns * kPi;
    const double k = Modulus(R, e);
    return (R + 3 * e) * (2 * halfTurns * std::comp_ellint_2(k) + std::ellint_2(k, rest));
}
