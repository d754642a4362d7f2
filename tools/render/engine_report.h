// velkor-render's measurement of the engine: the front rotor's chamber volumes over one working
// cycle with the stroke the stroke display shows, and the report of them as one JSON object.
// Relies on the measured chambers and the stroke display's own stroke choice; draws nothing.
#pragma once

#include <string>
#include <vector>

#include "render/chamber_gas.h"
#include "analysis/chamber_volumes.h"

// One working cycle is one rotor turn: three shaft turns.
constexpr int kCycleShaftDegrees = 1080;

struct CyclePoint {
    double shaftAngle;  // degrees, 0 to 1080
    double volume;      // model units cubed
    ChamberStroke stroke;
};

// Front-rotor chamber j (0 to 2) at every shaft degree of one cycle from rotor angle 0: 1,081 points.
std::vector<CyclePoint> ChamberCycle(const ChamberVolumes& chambers, int chamber);

// The figures of the report, from the first chamber's cycle.
struct EngineFigures {
    double minVolume, maxVolume;
    double displacement;      // max - min: one chamber's swept volume
    double compressionRatio;  // (min + displacement) / min
    double engineDisplacement;
};
EngineFigures FiguresOf(const std::vector<CyclePoint>& cycle);

// The report as one line of JSON, ending in a line break.
std::string EngineReportJson(const ChamberVolumes& chambers);
