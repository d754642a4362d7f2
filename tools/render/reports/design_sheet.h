// velkor-render's design sheet: an engine designed by its trochoid on one page. The housing with
// the rotor at several angles and the apex path, the chamber at the firing dead centre with the
// inner envelope and the design's flank, the apex seal's lean over a rotor turn, the chamber
// volume over a cycle, and the figures, each figure past its usual range marked with the range;
// labelled in Japanese and English. Paints an image only
// (QPainter); writes no file.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "analysis/rotor_design.h"
#include "analysis/units.h"

// K as the sheet writes it: `decimals` after the point, or more where K lies so near 3 (the cusp)
// that fewer would hide how near (3.000197, not 3.000).
QString SheetKFigure(double k, int decimals);

constexpr int kSheetWidth = 1600;
constexpr int kSheetHeight = 1000;

// Rotor angles the housing panel draws the rotor at, and the one the chamber panel shows
// (chamber 0 at its smallest on the plug side: shaft angle 810).
constexpr double kSheetRotorAngles[] = {0, 20, 40, 60};
constexpr double kFiringDeadCentre = 270;

// Where the sheet puts things: each panel's frame and how it maps its quantities to pixels.
struct SheetLayout {
    // A cross-section in the housing's frame (y right, z up) at a uniform scale.
    struct Section {
        QRectF frame;
        QPointF centre;  // the pixel of `middle`
        trochoid::Vec2 middle;
        double scale = 1;  // pixels per model unit
        QPointF At(trochoid::Vec2 p) const;
    };
    // A graph of one quantity against an angle.
    struct Graph {
        QRectF frame;  // the axes' box
        double angleSpan = 360;
        double low = 0, high = 1;  // the values at the box's bottom and top
        QPointF At(double angle, double value) const;
    };
    QRectF title;
    Section housing;  // the housing with the rotors
    Section chamber;  // the chamber at the firing dead centre, enlarged
    Graph lean;       // lean in degrees against rotor angle, 0 to 360
    Graph volume;     // first chamber's volume against shaft angle, 0 to 1080
    QRectF figures;
    // Row i of the figures' table (0: R, e, B; 1: K; 9: the compression ratio with the flank; 10: the
    // largest seal lean), tinted where a warning names its figure.
    QRectF FigureRow(int i) const;
};
SheetLayout DesignSheetLayout(const RotorDesign& design);

// The sheet, kSheetWidth x kSheetHeight; with a scale, the figures in mm and cm³ too.
QImage DrawDesignSheet(const RotorDesign& design, const OptionalScale& scale);
