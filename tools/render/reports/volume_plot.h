// The volume plot of velkor-render: the front rotor's three chamber volumes against the shaft
// angle over one working cycle; behind them the first chamber's phases as its ports make them
// (exhaust, overlap, intake, compression, expansion), above them its four strokes, across them its
// dead centres, port events and spark window, below them each chamber's stroke-display bands in a
// strip of their own, and beside them its volumes and compression ratio. Paints an image only
// (QPainter); writes no file.
#pragma once

#include <cstdint>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include "analysis/engine_measurement.h"
#include "analysis/units.h"
#include "render/chamber_gas.h"
#include "tools/render/reports/shaft_plot.h"

constexpr int kPlotWidth = 1280;
constexpr int kPlotHeight = 720;

// The phases' shading behind the curves, each at kPhaseShadeAlpha over white.
QColor PhaseColour(PortPhase phase);
constexpr int kPhaseShadeAlpha = 110;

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

// The plot, 1280 x 720, with the atlas (512 x 512 RGBA texels) the gas would sample for the bands'
// strip; with a scale, the volume axis and the figures in cubic centimetres.
QImage DrawVolumePlot(const EngineMeasurement& m, const uint8_t* texels, const OptionalScale& scale);
