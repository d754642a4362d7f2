// The epitrochoid and its inner envelope. The envelope follows from the rule of relative motion:
// the rotor touches the housing where the housing's normal passes through the instantaneous centre
// of the rotor's motion, the pitch point of the gears (radius 2e about the shaft axis). Every
// normal of the curve, P(a) + s (R u(a) + 3e u(3a)), meets that circle at -2e u(3a) and at a
// second point: the pitch point of the rotor position that touches the surface at a. Contact
// parameters near the minor axis, between the two where the seal leans most (cos 2a = -3e/R,
// where the second point meets the first and the contact is an apex), give one flank.
#include "analysis/trochoid.h"

#include <cmath>

namespace trochoid {

double Length(Vec2 a) { return std::hypot(a.y, a.z); }
Vec2 Unit(double radians) { return {std::cos(radians), std::sin(radians)}; }
Vec2 Rotated(Vec2 a, double radians)
{
    const double c = std::cos(radians), s = std::sin(radians);
    return {c * a.y - s * a.z, s * a.y + c * a.z};
}
Vec2 Trochoid::At(double a) const { return TrochoidPoint(m_R, m_e, a); }

Vec2 Trochoid::Tangent(double a) const { return m_R * Unit(a + kPi / 2) + 3 * m_e * Unit(3 * a + kPi / 2); }

Vec2 Trochoid::Normal(double a) const
{
    // The tangent turned a quarter clockwise: outward, since the curve runs counter-clockwise.
    const Vec2 t = Tangent(a);
    const double n = Length(t);
    return {t.z / n, -t.y / n};
}

Vec2 Trochoid::RotorCentre(double rotorAngle) const { return ::RotorCentre(m_e, rotorAngle); }

Vec2 Trochoid::RotorToHousing(Vec2 local, double rotorAngle) const
{
    return RotorCentre(rotorAngle) + Rotated(local, -Radians(rotorAngle));
}

double Trochoid::ApexParameter(int apex, double rotorAngle) { return Radians(ApexAngle(apex, rotorAngle)); }

double Trochoid::EnvelopeParameter(double f) const
{
    const double first = kPi / 2 - 0.5 * std::acos(3 * m_e / m_R);
    return first + f * (kPi - 2 * first);
}

Vec2 Trochoid::InnerEnvelope(double f) const
{
    const double a = EnvelopeParameter(f);
    const Vec2 n = Normal(a);
    const Vec2 pitch = -2 * m_e * Unit(3 * a);
    const Vec2 other = pitch + (-2 * Dot(pitch, n)) * n;
    // The rotor touching at a has its centre opposite its pitch point: e u(psi) with -2e u(psi) =
    // other. Along the flank psi runs from 3 a0 (below 270 degrees) down to 180 - 3 a0 (above -90),
    // so it is taken in (-90, 270] degrees.
    double psi = std::atan2(-other.z, -other.y);
    if (psi <= -kPi / 2)
        psi += 2 * kPi;
    // Rotor angle rho with -3 rho = psi: the rotor turned by psi / 3, its centre at e u(psi).
    return Rotated(At(a) - m_e * Unit(psi), -psi / 3);
}

double Trochoid::SealLean(double rotorAngle) const
{
    const double a = ApexParameter(0, rotorAngle);
    const Vec2 seal = Unit(a), n = Normal(a);
    // The apex travels towards smaller housing parameters.
    return -Degrees(std::atan2(Cross(seal, n), Dot(seal, n)));
}

double Trochoid::LargestSealLean() const { return Degrees(std::asin(3 * m_e / m_R)); }

}  // namespace trochoid
