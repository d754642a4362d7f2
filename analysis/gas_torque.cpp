// The gas torque. A chamber's p dV / d theta at a degree is its work over the two degrees either side
// per radian (round the cycle at its ends): the torque's mean is then the sum of the degrees' works,
// which is the cycle's work however small it is beside the strokes' (a pressure times the volume's
// central difference leaves a residual in the intake and exhaust that can outweigh it).
#include "analysis/gas_torque.h"

#include "analysis/rotor_kinematics.h"
#include "base/angles.h"

namespace {
// Where each chamber's cycle stands behind the first's, in shaft degrees.
constexpr double kRearRotor = ShaftAngle(180);
constexpr double kChamberShifts[] = {
    0, ShaftAngle(120), ShaftAngle(240), kRearRotor, kRearRotor + ShaftAngle(120), kRearRotor + ShaftAngle(240)};
}  // namespace

GasTorque ComputeGasTorque(const std::vector<double>& degreeWork)
{
    // The first chamber's p dV / d theta at every degree of its cycle; the others read it shifted.
    std::vector<double> own(kCycleShaftDegrees);
    for (int d = 0; d < kCycleShaftDegrees; ++d)
        own[d] = (degreeWork[(d + kCycleShaftDegrees - 1) % kCycleShaftDegrees] + degreeWork[d]) / Radians(2);
    GasTorque t;
    for (int d = 0; d <= kCycleShaftDegrees; ++d) {
        const int at = d % kCycleShaftDegrees;
        double sum = 0;
        for (double shift : kChamberShifts)
            sum += own[(at - static_cast<int>(shift) + 2 * kCycleShaftDegrees) % kCycleShaftDegrees];
        t.chamber.push_back(own[at]);
        t.engine.push_back(sum);
        if (d < kCycleShaftDegrees)
            t.mean += sum / kCycleShaftDegrees;
    }
    return t;
}
