// The shaft-angle plots' frame, axes and marks.
#include "tools/render/reports/shaft_plot.h"

#include <algorithm>
#include <cmath>

#include <QPen>

#include "tools/render/reports/plot_style.h"

namespace {
// Maps shaft angles and values to pixels and paints the axes and the labelled marks through the
// caller's painter. Grid, ticks and marks all go through the frame's At, so a curve placed with
// the same frame lines up with them. CycleMarks builds the marks in shaft order, which
// DrawShaftMarks depends on to stack labels. The painter's pen, brush and font are left changed.
constexpr int kAngleStep = 90;
}  // namespace

QPointF ShaftPlotFrame::At(double shaftAngle, double value) const
{
    // Pixels grow downwards, so a larger value is taken off the bottom edge. Nothing is clamped,
    // and high must differ from low.
    return {area.left() + area.width() * shaftAngle / kCycleShaftDegrees,
            area.bottom() - area.height() * (value - low) / (high - low)};
}

std::vector<double> RoundTicks(double low, double high, int about)
{
    // Needs high above low, as the logarithm has no finite value otherwise. From 0 to 100 with
    // about 6, raw is 16.7 and power 10; the ratio 1.67 rounds up to 2, so ticks fall every 20.
    const double raw = (high - low) / about, power = std::pow(10, std::floor(std::log10(raw)));
    const double step = power * (raw / power <= 1 ? 1 : raw / power <= 2 ? 2 : raw / power <= 5 ? 5 : 10);
    std::vector<double> ticks;
    // The slack of 1e-9 step keeps a tick lying on either end from being lost to rounding.
    for (double t = std::ceil(low / step - 1e-9) * step; t <= high + 1e-9 * step; t += step)
        ticks.push_back(std::fabs(t) < 1e-9 * step ? 0 : t);
    return ticks;
}

void DrawShaftAxes(QPainter& p, const ShaftPlotFrame& frame, const QString& title, const QString& valueTitle,
                   int decimals)
{
    const QRectF& area = frame.area;
    p.setPen(Qt::black);
    p.setFont(PlotFont(22, true));
    p.drawText(QRectF(0, 12, kShaftPlotWidth, 34), Qt::AlignCenter, title);
    p.setFont(PlotFont(15));
    const std::vector<double> ticks = RoundTicks(frame.low, frame.high, 6);
    for (double v : ticks) {
        const QPointF left = frame.At(0, v);
        p.setPen(QPen(QColor(0, 0, 0, v == 0 ? 140 : 40), 1));
        p.drawLine(left, frame.At(kCycleShaftDegrees, v));
        p.setPen(Qt::black);
        p.drawText(QRectF(left.x() - 90, left.y() - 10, 82, 20), Qt::AlignRight | Qt::AlignVCenter,
                   ticks.size() > 1 ? PlotTick(v, ticks[1] - ticks[0])  // as many decimals as the step needs
                                    : PlotNumber(v, decimals));
    }
    for (int a = 0; a <= kCycleShaftDegrees; a += kAngleStep) {
        const QPointF bottom = frame.At(a, frame.low);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawLine(frame.At(a, frame.high), bottom);
        p.setPen(Qt::black);
        p.drawLine(bottom, bottom + QPointF(0, 6));
        p.drawText(QRectF(bottom.x() - 30, bottom.y() + 8, 60, 20), Qt::AlignCenter, QString::number(a));
    }
    p.setFont(PlotFont(16));
    p.drawText(QRectF(area.left(), area.bottom() + 30, area.width(), 24), Qt::AlignCenter,
               PlotText("シャフト角 [度] / shaft angle [degrees]"));
    p.save();
    p.translate(22, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2 - 60, -14, area.height() + 120, 28), Qt::AlignCenter, valueTitle);
    p.restore();
    p.setPen(QPen(Qt::black, 1.5));
    // The caller's brush may still be set, as the port plot's overlap colour is, and would fill
    // the whole area over the grid.
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
}

std::vector<ShaftMark> CycleMarks(const EngineMeasurement& m)
{
    const DeadCentres& d = m.deadCentres;
    const PortEvents& e = m.ports.events;
    const auto deg = [](double shaft) { return PlotNumber(shaft, 0) + PlotText("°"); };
    std::vector<ShaftMark> marks = {
        {double(d.overlapTop.shaftAngle), PlotText("上死点 TDC（重なり overlap）") + deg(d.overlapTop.shaftAngle),
         kDeadCentreMarkColour, Qt::DashLine},
        {double(d.intakeBottom.shaftAngle), PlotText("下死点 BDC ") + deg(d.intakeBottom.shaftAngle),
         kDeadCentreMarkColour, Qt::DashLine},
        {double(d.firingTop.shaftAngle), PlotText("上死点 TDC（点火 firing）") + deg(d.firingTop.shaftAngle),
         kDeadCentreMarkColour, Qt::DashLine},
        {double(d.expansionBottom.shaftAngle), PlotText("下死点 BDC ") + deg(d.expansionBottom.shaftAngle),
         kDeadCentreMarkColour, Qt::DashLine},
        {e.intakeOpens, PlotText("吸気開 IO ") + deg(e.intakeOpens), kPortMarkColour, Qt::DotLine},
        {e.intakeCloses, PlotText("吸気閉 IC ") + deg(e.intakeCloses), kPortMarkColour, Qt::DotLine},
        {e.exhaustOpens, PlotText("排気開 EO ") + deg(e.exhaustOpens), kPortMarkColour, Qt::DotLine},
        {e.exhaustCloses, PlotText("排気閉 EC ") + deg(e.exhaustCloses), kPortMarkColour, Qt::DotLine},
    };
    // Port events can fall between dead centres, so the order of the list above is not the shaft
    // order.
    std::sort(marks.begin(), marks.end(), [](const ShaftMark& a, const ShaftMark& b) { return a.shaft < b.shaft; });
    return marks;
}

void DrawShaftMarks(QPainter& p, const ShaftPlotFrame& frame, const std::vector<ShaftMark>& marks, int rows)
{
    const QRectF& area = frame.area;
    p.setFont(PlotFont(13));
    // The right end of the last label in each row, starting far left so that the first label takes
    // row 0. One end per row is enough only because the marks come sorted; `rows` must be at least
    // 1.
    std::vector<double> rowEnds(rows, -1e9);
    for (const ShaftMark& mark : marks) {
        const QPointF top = frame.At(mark.shaft, frame.high), bottom = frame.At(mark.shaft, frame.low);
        p.setPen(QPen(mark.colour, 1.6, mark.pen, Qt::FlatCap));
        p.drawLine(top, bottom);
        const double width = p.fontMetrics().horizontalAdvance(mark.label) + 6;
        // A label that would pass the area's right edge goes to the left of its line, where it may
        // reach back over earlier labels; the row search uses this final position.
        const bool right = top.x() + 3 + width <= area.right();
        const double x0 = right ? top.x() + 3 : top.x() - 3 - width;
        int row = 0;
        // With row 0 filled to 300, a label starting at 250 tries row 1. The last row is taken
        // without a test, so labels can overlap there when all rows are full.
        while (row + 1 < rows && rowEnds[row] > x0)
            ++row;
        rowEnds[row] = x0 + width + 4;
        const QRectF box(x0, area.top() + 3 + row * kMarkRowHeight, width, kMarkRowHeight - 2);
        // The nearly opaque white keeps the label readable over grid lines and marks already
        // drawn; a later mark's line can still cross it.
        p.fillRect(box, QColor(255, 255, 255, 215));
        p.setPen(mark.colour);
        p.drawText(box, Qt::AlignCenter, mark.label);
    }
}
