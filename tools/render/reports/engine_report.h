// velkor-render's report of the engine: the front rotor's chambers measured from the meshes, the
// first chamber's dead centres, port events, strokes and ideal cycle, and its volume curve with
// the stroke display's band, the textbook stroke and the cycle's pressure at every shaft degree, as
// one JSON object. Relies on analysis/ for every figure and on the stroke display's own band
// choice; draws nothing.
#pragma once

#include <optional>
#include <string>

#include "analysis/engine_measurement.h"
#include "analysis/gas_torque.h"
#include "analysis/port_area.h"
#include "analysis/units.h"
#include "render/chamber_gas.h"

// Chamber j's stroke-display band at a shaft degree of its cycle, from the rotor angle as the view
// holds it (a float).
ChamberStroke DisplayBandAt(int chamber, int shaftAngle);

// The spark flash's window in the first chamber's cycle: from and to, shaft degrees, around its
// firing dead centre (the window the stroke display shows).
struct IgnitionWindow {
    double from, to;
};
IgnitionWindow IgnitionWindowOf(const EngineMeasurement& m);

// The report as one line of JSON, ending in a line break, with the first chamber's port areas and
// the engine's gas torque; with a shaft speed, the figures at it.
std::string EngineReportJson(const EngineMeasurement& m, const IdealCycle& cycle, const CycleSettings& settings,
                             const PortAreas& areas, const GasTorque& torque, const OptionalScale& scale,
                             const std::optional<double>& rpm = std::nullopt);
