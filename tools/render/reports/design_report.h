// velkor-render's design mode: the report of an engine designed by its trochoid, as one JSON
// object with the built-in report's names where the quantity is the same, and the design's cycle
// read as the built-in one is (dead centres, strokes, display bands). Relies on the design's own
// computation, analysis/'s reading of a volume curve and the stroke display's band choice; draws
// nothing.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/design_warnings.h"
#include "analysis/engine_strokes.h"
#include "analysis/rotor_design.h"
#include "analysis/units.h"

// Chamber j's volume at every shaft degree of one cycle from rotor angle 0 (1,081 values), as the
// built-in curve, with the design's flank and recess or with the inner envelope.
std::vector<double> DesignVolumeCurve(const RotorDesign& design, int chamber, Profile profile = Profile::Flank);

// The dead centres of a design's first-chamber curve. The firing one is the top dead centre on the
// -z side, where the built-in engine has its spark plugs; a design's two top dead centres hold the
// same volume.
DeadCentres DesignDeadCentres(const RotorDesign& design, const std::vector<double>& curve);

// Apex 0's seal lean at every rotor degree of one turn, 0 to 360: (rotor angle, lean) pairs.
std::vector<std::pair<double, double>> SealLeanCurve(const RotorDesign& design);

// The report as one line of JSON, ending in a line break; with a scale, lengths and volumes in mm
// and cm³ beside the model's.
std::string DesignReportJson(const RotorDesign& design, const OptionalScale& scale,
                             const std::optional<double>& rpm = std::nullopt);

// The warnings a design's figures call for (its K, largest seal lean and compression ratio).
std::vector<DesignWarning> WarningsOf(const RotorDesign& design);
