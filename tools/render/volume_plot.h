// The volume plot of velkor-render: the front rotor's three chamber volumes against the shaft
// angle over one working cycle, each stroke's span shaded in the mean colour of the atlas band its
// gas shows. Paints an image only (QPainter); writes no file.
#pragma once

#include <cstdint>

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>

#include "render/chamber_gas.h"
#include "analysis/chamber_volumes.h"

constexpr int kPlotWidth = 1280;
constexpr int kPlotHeight = 720;

// The mean colour of an atlas band: texels whose centres lie in s0..s1, t0..t1 (alpha ignored).
QColor MeanBandColour(const uint8_t* texels, const AtlasBand& band);

// Where the plot puts a shaft angle and a volume, and the ribbon that shows chamber j's strokes.
struct PlotFrame {
    QRectF area;
    double topVolume;  // the volume at the top of the area
    QPointF At(double shaftAngle, double volume) const;
    QRectF Ribbon(int chamber) const;
};
PlotFrame VolumePlotFrame(const ChamberVolumes& chambers);

// The plot, 1280 x 720, with the atlas (512 x 512 RGBA texels) the gas would sample.
QImage DrawVolumePlot(const ChamberVolumes& chambers, const uint8_t* texels);
