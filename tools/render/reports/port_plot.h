// velkor-render's port plot: how far each port is open to the first chamber against the shaft angle
// over its cycle, the overlap (both open at once) shaded, the dead centres and port events marked,
// and beside them each port's area, open duration and time-area. Paints an image only (QPainter);
// writes no file.
#pragma once

#include <QColor>
#include <QImage>

#include "analysis/engine_measurement.h"
#include "analysis/port_area.h"
#include "analysis/units.h"
#include "tools/render/reports/shaft_plot.h"

inline const QColor kIntakeAreaColour{30, 60, 170};
inline const QColor kExhaustAreaColour{170, 30, 40};
inline const QColor kOverlapAreaColour{150, 60, 170, 90};

// Where the plot puts a shaft angle and an open area (model units squared).
ShaftPlotFrame PortPlotFrame(const PortAreas& areas);

// The plot, 1280 x 720; with a scale, the areas in mm².
QImage DrawPortPlot(const EngineMeasurement& m, const PortAreas& areas, const OptionalScale& scale);
