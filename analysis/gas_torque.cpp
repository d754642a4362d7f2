// The gas torque. dV / d theta is the volume curve's central difference over the degrees either side,
// taken per radian (round the cycle at its ends); each chamber's contribution at a degree uses the
// pressure of that degree (after an event that falls on it, as the cycle gives it).
#include "analysis/gas_torque.h"

#include "analysis/rotor_kinematics.h"
#include "base/angles.h"

namespace {
// Where each chamber's cycle stands behind the first's, in shaft degrees.
constexpr double kRearRotor = ShaftAngle(180);
constexpr double kChamberShifts[] = {
    0, ShaftAngle(120), ShaftAngle(240), kRearRotor, kRearRotor + ShaftAngle(120), kRearRotor + ShaftAngle(240)};
}  // namespace

GasTorque ComputeGasTorque(const std::vector<double>& volume, const std::vector<double>& pressure)
{
    // The first chamber's p dV / d theta at every degree of its cycle; the others read it shifted.
    std::vector<double> own(kCycleShaftDegrees);
    for (int d = 0; d < kCycleShaftDegrees; ++d) {
        const double before = volume[(d + kCycleShaftDegrees - 1) % kCycleShaftDegrees], after = volume[d + 1];
        own[d] = pressure[d] * (after - before) / Radians(2);
    }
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
