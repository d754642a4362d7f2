// The volume plot of velkor-render: the front rotor's three chamber volumes against the shaft
// angle over one working cycle; behind them the first chamber's display bands (the stroke
// display's), above them its four strokes, across them its dead centres, port events and spark
// window, and beside them its volumes and compression ratio. Paints an image only (QPainter);
// writes no file.
#pragma once

#include <cstdint>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include "analysis/engine_measurement.h"
#include "analysis/units.h"
#include "render/chamber_gas.h"

constexpr int kPlotWidth = 1280;
constexpr int kPlotHeight = 720;

// The marks' colours: dead centres (dashed), port events (dotted), the spark window (hatched).
inline const QColor kDeadCentreMarkColour{90, 20, 110};
inline const QColor kPortMarkColour{0, 110, 90};
inline const QColor kSparkMarkColour{200, 0, 110};

// The mean colour of an atlas band: texels whose centres lie in s0..s1, t0..t1 (alpha ignored).
QColor MeanBandColour(const uint8_t* texels, const AtlasBand& band);

// Where the plot puts a shaft angle and a volume, and the ribbon that shows chamber j's display
// bands.
struct PlotFrame {
    QRectF area;
    double topVolume;  // the volume at the top of the area
    QPointF At(double shaftAngle, double volume) const;
    QRectF Ribbon(int chamber) const;
    QRectF StrokeBar() const;  // the first chamber's four strokes, above the area
};
PlotFrame VolumePlotFrame(const EngineMeasurement& m);

// The plot, 1280 x 720, with the atlas (512 x 512 RGBA texels) the gas would sample; with a scale,
// the figures give cubic centimetres too.
QImage DrawVolumePlot(const EngineMeasurement& m, const uint8_t* texels, const OptionalScale& scale);
