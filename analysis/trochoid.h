// The epitrochoid of a rotor housing and what follows from it alone: the running surface, the
// rotor's inner envelope, the rotor's kinematics and the apex seal's lean. Closed forms of the
// curve, evaluated; no meshes, no GL, no toolkit. Lengths in model units, angles in degrees
// unless a name says radians.
#pragma once

#include "analysis/rotor_kinematics.h"

namespace trochoid {

// A point or direction in the plane of the housing's cross-section (the scene's frame).
using Vec2 = PlanePoint;
inline double Dot(Vec2 a, Vec2 b) { return a.y * b.y + a.z * b.z; }
inline double Cross(Vec2 a, Vec2 b) { return a.y * b.z - a.z * b.y; }
double Length(Vec2 a);
Vec2 Unit(double radians);  // (cos, sin)
Vec2 Rotated(Vec2 a, double radians);

// The housing's running surface P(a) = R (cos a, sin a) + e (cos 3a, sin 3a): the path of a point
// at the generating radius R from a rotor centre that circles the shaft axis at the eccentricity
// e while the rotor turns a third as fast. Meaningful for R > 3e (K > 3), where the curve has
// neither cusps nor loops and every ray from the shaft axis meets it once.
class Trochoid {
public:
    Trochoid(double generatingRadius, double eccentricity) : m_R(generatingRadius), m_e(eccentricity) {}
    double GeneratingRadius() const { return m_R; }
    double Eccentricity() const { return m_e; }
    double K() const { return m_R / m_e; }

    // The surface at housing parameter a (radians), its derivative, and its outward unit normal.
    Vec2 At(double a) const;
    Vec2 Tangent(double a) const;
    Vec2 Normal(double a) const;

    // The scene's kinematics (analysis/rotor_kinematics.h) at rotor angle rho (degrees): the rotor
    // centre, the rotor turned by -rho, apex n (0, 1, 2) at the housing parameter ApexAngle(n, rho).
    // Rotor-local points have the rotor centre at the origin and apex 0 on +y.
    Vec2 RotorCentre(double rotorAngle) const;
    Vec2 RotorToHousing(Vec2 local, double rotorAngle) const;
    static double ApexParameter(int apex, double rotorAngle);  // radians

    // The inner envelope of the running surface seen from the rotor: the largest flank that
    // clears the surface at every rotor angle. Flank 0 (from apex 0 to apex 1, its middle at 60
    // degrees) in rotor-local coordinates, for f from 0 (apex 0) to 1 (apex 1); f = 0.5 is the
    // middle. The other flanks are this one turned by 120 and 240 degrees.
    Vec2 InnerEnvelope(double f) const;

    // The apex seal's lean: the angle from the seal's line (rotor centre to apex) to the running
    // surface's normal where the apex touches it, positive towards the apex's travel. For apex 0 at
    // rotor angle rho, in degrees.
    double SealLean(double rotorAngle) const;
    // Its largest magnitude over a rotor turn, arcsin(3e / R), where cos 2a = -3e / R; degrees.
    double LargestSealLean() const;

private:
    // Housing parameter of the envelope's contact at f, and the rotor angle of that contact.
    double EnvelopeParameter(double f) const;

    double m_R, m_e;
};

}  // namespace trochoid
