// An engine's figures at a shaft speed: the indicated power and torque from the ideal cycle's work,
// the rotor's speed, the apex seal's sliding speed along the running surface and the rotor's tip
// speed. Closed forms of the trochoid's kinematics, evaluated; no GL, no toolkit. Lengths in model
// units, times in seconds, energies in bar x model units cubed, angles in radians.
#pragma once

// The shaft speeds --rpm takes: any an engine can be asked about, a slow turn to far past any seal's
// limit.
constexpr double kMinShaftRpm = 1;
constexpr double kMaxShaftRpm = 100000;

// The shaft's angular speed at n rpm, and the rotor's (a third of it).
double ShaftRadiansPerSecond(double rpm);
double RotorRadiansPerSecond(double rpm);

// Each rotor completes one chamber cycle per shaft turn (three chambers, one rotor turn, three shaft
// turns), so the engine's indicated power is W x rotors x n / 60 for a chamber cycle's work W, and
// its mean indicated torque, the power over the shaft's angular speed, is W x rotors / 2 pi.
double IndicatedPower(double workPerChamberCycle, int rotors, double rpm);  // bar x model units cubed per second
double IndicatedTorque(double workPerChamberCycle, int rotors);             // bar x model units cubed per radian

// The apex seal's speed along the running surface P(a) = R u(a) + e u(3a) over a rotor turn. The
// apex at housing parameter a moves at a = -(rotor angle), so its speed is (omega / 3) |P'(a)| =
// (omega / 3) sqrt(R^2 + 9 e^2 + 6 e R cos 2a) for the shaft's omega: smallest (R - 3e) omega / 3 on
// the minor axis, largest (R + 3e) omega / 3 on the major one, and its mean over the turn the
// running surface's length per rotor turn, (omega / 3) (2 / pi) (R + 3e) E(k) with the complete
// elliptic integral of the second kind, k^2 = 12 e R / (R + 3e)^2. Model units per second.
struct ApexSpeeds {
    double smallest, largest, mean;
};
ApexSpeeds ApexSlidingSpeeds(double generatingRadius, double eccentricity, double rpm);

// The rotor's tip speed: the apex's speed about the rotor centre, R times the rotor's angular speed.
double RotorTipSpeed(double generatingRadius, double rpm);

// The running surface's length from housing parameter 0 to a (radians, any sign):
// (R + 3e) E(a | k), the incomplete elliptic integral of the second kind with the k above.
double RunningSurfaceLength(double generatingRadius, double eccentricity, double a);
