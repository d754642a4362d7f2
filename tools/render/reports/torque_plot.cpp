// The torque plot. As the port plot, it draws in the scale's unit when there is one.
#include "tools/render/reports/torque_plot.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>
#include <QPen>

#include "assets/engine_dimensions.h"
#include "base/angles.h"
#include "tools/render/reports/plot_style.h"

namespace {
// Turns the gas torque curves into a finished image: the largest and smallest torque set a frame,
// and both curves, the mean and the marks are drawn in it, with a panel of figures beside it.
// TorquePlotFrame works in the torque's own unit; DrawTorquePlot then multiplies the frame's
// limits and the torques by one factor, so a scale changes the numbers but not the curves' shape.
// Both curve vectors need a value for each whole degree from 0 to kCycleShaftDegrees inclusive.
constexpr int kLabelRows = 4;
}  // namespace

ShaftPlotFrame TorquePlotFrame(const GasTorque& torque)
{
    // Both start at 0, so the axis takes in zero torque even when no value reaches it: torques of
    // 50 to 400 give 0 to 400.
    double lo = 0, hi = 0;
    for (const std::vector<double>* curve : {&torque.engine, &torque.chamber})
        for (double t : *curve) {
            lo = std::min(lo, t);
            hi = std::max(hi, t);
        }
    ShaftPlotFrame frame;
    frame.area = QRectF(120, 70, 870, 540);
    // A little room below, and above the largest torque for the marks' label rows.
    const double span = hi - lo, labels = (kLabelRows * kMarkRowHeight + 8) / frame.area.height();
    // The margin is 4 % of the span: torques from -100 to 400 put the axis's foot at -120.
    frame.low = lo - 0.04 * span;
    // Puts hi at the share 1 - labels of the height: with 80 from low to hi and labels at 0.2, the
    // axis covers 100 and its top 20 stay free.
    frame.high = frame.low + (hi - frame.low) / (1 - labels);
    return frame;
}

QImage DrawTorquePlot(const EngineMeasurement& m, const IdealCycle& cycle, const GasTorque& t,
                      const OptionalScale& scale)
{
    const double unit = scale ? scale->Convert(Dimension::Torque, 1) : 1;
    ShaftPlotFrame frame = TorquePlotFrame(t);
    // From here the frame counts in the shown unit, so a raw torque must be multiplied by unit
    // before it goes to At.
    frame.low *= unit;
    frame.high *= unit;
    const QRectF& area = frame.area;

    QImage image(kShaftPlotWidth, kShaftPlotHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QString unitText = scale ? PlotText("N·m") : PlotText("bar·モデル単位³/rad");
    DrawShaftAxes(p, frame, PlotText("エキセントリックシャフトのガストルク / Gas torque on the eccentric shaft"),
                  PlotText("トルク [") + unitText + PlotText("] / torque"), 0);
    DrawShaftMarks(p, frame, CycleMarks(m), kLabelRows);

    p.save();
    // The clip must be gone before the panel is drawn, since the panel lies right of the area; the
    // restore after the curves drops it.
    p.setClipRect(area);
    const double mean = t.mean * unit;
    p.setPen(QPen(kMeanTorqueColour, 2, Qt::DashDotLine, Qt::FlatCap));
    p.drawLine(frame.At(0, mean), frame.At(kCycleShaftDegrees, mean));
    const struct {
        const std::vector<double>& values;
        QColor colour;
        Qt::PenStyle pen;
        double width;
    } curves[] = {{t.chamber, kChamberTorqueColour, Qt::DashLine, 2},
                  {t.engine, kEngineTorqueColour, Qt::SolidLine, 2.5}};
    // The chamber's curve goes first, so the engine's thicker line lies over it where they cross.
    for (const auto& c : curves) {
        QPainterPath path(frame.At(0, c.values[0] * unit));
        for (int d = 1; d <= kCycleShaftDegrees; ++d)
            path.lineTo(frame.At(d, c.values[d] * unit));
        p.setPen(QPen(c.colour, c.width, c.pen, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();

    // The panel: the key and the figures.
    const double indicated = kRotors * cycle.work / (2 * kPi) * unit;
    const auto torqueText = [&](double v) { return PlotFigure(v, 1) + (scale ? PlotText(" N·m") : QString()); };
    const double panelX = area.right() + 22, panelW = kShaftPlotWidth - panelX - 10;
    double y = area.top() + 2;
    p.setFont(PlotFont(14));
    const struct {
        QColor colour;
        Qt::PenStyle pen;
        const char* text;
    } keys[] = {{kEngineTorqueColour, Qt::SolidLine, "6室の和 / 6 chambers"},
                {kChamberTorqueColour, Qt::DashLine, "第1室 / chamber 1"},
                {kMeanTorqueColour, Qt::DashDotLine, "平均 / mean"}};
    for (const auto& k : keys) {
        p.setPen(QPen(k.colour, 2.5, k.pen, Qt::FlatCap));
        p.drawLine(QPointF(panelX, y + 10), QPointF(panelX + 34, y + 10));
        p.setPen(Qt::black);
        p.drawText(QRectF(panelX + 40, y, panelW - 40, 20), Qt::AlignLeft | Qt::AlignVCenter, PlotText(k.text));
        y += 24;
    }
    y += 10;
    // These point at raw torques, hence the factor where they are printed; the curve must not be
    // empty.
    const auto [lo, hi] = std::minmax_element(t.engine.begin(), t.engine.end());
    const QStringList lines = {
        PlotText("平均 mean"),
        PlotText("   ") + torqueText(mean),
        PlotText("図示トルク indicated"),
        PlotText("   2W/2π = ") + torqueText(indicated),
        PlotText("   差 difference ") + PlotNumber(100 * (mean - indicated) / indicated, 3) + PlotText(" %"),
        PlotText("最大 largest"),
        PlotText("   ") + torqueText(*hi * unit),
        PlotText("最小 smallest"),
        PlotText("   ") + torqueText(*lo * unit),
    };
    for (const QString& line : lines) {
        p.setPen(Qt::black);
        p.drawText(QRectF(panelX, y, panelW, 20), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 20;
    }
    y += 12;
    p.setFont(PlotFont(13));
    p.drawText(QRectF(panelX, y, panelW, 90), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               PlotText("各室の p·dV/dθ の和\n（理想サイクルの圧力）\neach chamber's p dV/dθ,\nthe ideal cycle's p"));
    p.end();
    return image;
}
