// The gas torque on the eccentric shaft from the ideal cycle's pressure. By virtual work a chamber at
// pressure p whose volume grows by dV while the shaft turns by d theta drives the shaft with
// p dV / d theta; the engine's torque is that summed over both rotors' six chambers. Over a cycle its
// mean is the cycle's work per shaft turn over 2 pi. No GL, no toolkit; bar x model units cubed per
// radian.
#pragma once

#include <vector>

struct GasTorque {
    std::vector<double> chamber;  // the first chamber's, at every shaft degree 0 to 1080
    std::vector<double> engine;   // all six chambers', at the same degrees
    double mean = 0;              // the engine's over the cycle
};

// From the first chamber's p dV over each shaft degree d to d + 1 (1,080 values, as the ideal cycle
// gives them). The other chambers run the same cycle later: a rotor's three a third of its turn
// apart (360 shaft degrees), the rear rotor half a turn after the front (540), so every chamber's
// work over a degree is the first one's over a whole degree.
GasTorque ComputeGasTorque(const std::vector<double>& degreeWork);
