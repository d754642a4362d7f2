// The built-in engine measured once for everything that reports or plots it: the front rotor's
// chambers and their volume curves, the first chamber's dead centres and strokes, the ports and
// their events, and the events that bound the ideal cycle. No GL, no toolkit.
#pragma once

#include <memory>
#include <vector>

#include "analysis/chamber_volumes.h"
#include "analysis/engine_strokes.h"
#include "analysis/ideal_cycle.h"
#include "analysis/port_timing.h"
#include "base/result.h"

struct EngineMeasurement {
    std::unique_ptr<ChamberVolumes> chambers;
    std::vector<double> curves[3];  // the three front chambers' volume curves (ChamberVolumeCurve)
    DeadCentres deadCentres;        // of the first chamber, as every figure below
    PortTiming ports;
    double minVolume, maxVolume;  // smallest and largest anywhere in the cycle
    double displacement;          // largest minus smallest: one chamber's swept volume

    // The first chamber's volume at any shaft angle of its cycle; at a whole degree from 0 to 1080
    // the curve's own value, which is the same figure computed once.
    double VolumeAt(double shaftAngle) const;
    // The ideal cycle's events: the intake closes and the exhaust opens where the ports say, and the
    // charge fires at the firing dead centre.
    CycleEvents IdealCycleEvents() const;
    // The ratios the charge really goes through, beside the geometric compression ratio: from the
    // intake's closing to the firing dead centre (the volume when the intake closes over the volume
    // there), and from the firing dead centre to the exhaust's opening.
    double EffectiveCompressionRatio() const;
    double EffectiveExpansionRatio() const;
};

// Fails when the meshes cannot be measured.
Result<EngineMeasurement> MeasureBuiltinEngine();
