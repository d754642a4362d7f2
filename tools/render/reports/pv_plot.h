// The pressure-volume plot of velkor-render: the first chamber's ideal cycle as a loop, on linear
// axes and, beside them, on logarithmic ones (where p V^n = const is a straight line), with its
// events marked and its figures below. Paints an image only (QPainter); writes no file.
#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

#include "analysis/engine_measurement.h"
#include "analysis/units.h"

constexpr int kPvPlotWidth = 1280;
constexpr int kPvPlotHeight = 720;
inline const QColor kEventColour{0, 90, 160};  // the events' dots and labels
inline const QColor kLoopColour{170, 30, 40};  // the loop's line, and at a sixth of its strength its inside

// Where a panel puts a volume and a pressure.
struct PvPanel {
    QRectF area;
    bool logarithmic;
    double v0, v1, p0, p1;  // the axes' ranges
    QPointF At(double volume, double pressure) const;
};
// The linear panel (0) and the logarithmic one (1).
PvPanel PvPlotPanel(const IdealCycle& cycle, int panel);

QImage DrawPvPlot(const EngineMeasurement& m, const IdealCycle& cycle, const CycleSettings& settings,
                  const OptionalScale& scale);
