// velkor-render's torque plot: the gas torque on the eccentric shaft against the shaft angle over the
// first chamber's cycle, the whole engine's and the first chamber's share, with its mean beside the
// indicated torque (rotors x the cycle's work / 2 pi) and the dead centres and port events marked.
// Paints an image only (QPainter); writes no file.
#pragma once

#include <QColor>
#include <QImage>

#include "analysis/engine_measurement.h"
#include "analysis/gas_torque.h"
#include "analysis/units.h"
#include "tools/render/reports/shaft_plot.h"

inline const QColor kEngineTorqueColour{20, 20, 20};
inline const QColor kChamberTorqueColour{30, 60, 170};
inline const QColor kMeanTorqueColour{0, 140, 60};

// Where the plot puts a shaft angle and a torque (bar x model units cubed per radian).
ShaftPlotFrame TorquePlotFrame(const GasTorque& torque);

// The plot, 1280 x 720; with a scale, the torque in N m.
QImage DrawTorquePlot(const EngineMeasurement& m, const IdealCycle& cycle, const GasTorque& torque,
                      const OptionalScale& scale);
