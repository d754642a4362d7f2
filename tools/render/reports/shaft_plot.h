// What velkor-render's plots against the shaft angle share (the volumes, the port areas, the gas
// torque): the frame that maps a shaft angle over the first chamber's cycle and a value to pixels,
// axes with round ticks, and the cycle's dead centres and port events as marks across the plot with
// their labels in rows along its top. Paints through a QPainter handed in; writes no file.
#pragma once

#include <vector>

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QRectF>
#include <QString>

#include "analysis/engine_measurement.h"

// The marks' colours: dead centres (dashed), port events (dotted), the spark window (hatched).
inline const QColor kDeadCentreMarkColour{90, 20, 110};
inline const QColor kPortMarkColour{0, 110, 90};
inline const QColor kSparkMarkColour{200, 0, 110};

constexpr int kShaftPlotWidth = 1280;
constexpr int kShaftPlotHeight = 720;

struct ShaftPlotFrame {
    QRectF area;
    double low = 0, high = 1;  // the values at the area's bottom and top
    QPointF At(double shaftAngle, double value) const;
};

// Round ticks from low to high, about `about` of them: 1, 2 or 5 times a power of ten apart.
std::vector<double> RoundTicks(double low, double high, int about);

// The title across the top, the grid with the shaft angle every 90 degrees and the values at round
// ticks (with as many decimals as their step needs; `decimals` for a lone tick), the axes' titles and the area's frame.
void DrawShaftAxes(QPainter& p, const ShaftPlotFrame& frame, const QString& title, const QString& valueTitle,
                   int decimals);

// A vertical mark across the area with its label.
struct ShaftMark {
    double shaft;
    QString label;
    QColor colour;
    Qt::PenStyle pen;
};
// The first chamber's four dead centres and four port events, in shaft order.
std::vector<ShaftMark> CycleMarks(const EngineMeasurement& m);
// The marks across the area, each label in the first of `rows` rows along the area's top where it
// does not overlap the one before it, right of its line where it fits, else left.
void DrawShaftMarks(QPainter& p, const ShaftPlotFrame& frame, const std::vector<ShaftMark>& marks, int rows);
constexpr double kMarkRowHeight = 19;
