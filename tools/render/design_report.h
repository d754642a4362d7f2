// velkor-render's design mode: the report of an engine designed by its trochoid, as one JSON
// object with the built-in report's names where the quantity is the same. Relies on the design's
// own computation and the stroke display's stroke choice; draws nothing.
#pragma once

#include <string>
#include <vector>

#include "analysis/rotor_design.h"
#include "tools/render/engine_report.h"

// Chamber j (0 to 2) with the design's flank at every shaft degree of one cycle from rotor angle 0:
// 1,081 points, as the built-in report's curve.
std::vector<CyclePoint> DesignCycle(const RotorDesign& design, int chamber);

// Apex 0's seal lean at every rotor degree of one turn, 0 to 360: (rotor angle, lean) pairs.
std::vector<std::pair<double, double>> SealLeanCurve(const RotorDesign& design);

// The report as one line of JSON, ending in a line break.
std::string DesignReportJson(const RotorDesign& design);
