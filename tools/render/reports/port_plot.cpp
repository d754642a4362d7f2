// The port plot. The areas are drawn in the scale's unit when there is one, so its axis reads mm²;
// the frame maps model units, and the axis's ticks are placed in the unit shown.
#include "tools/render/reports/port_plot.h"

#include <algorithm>
#include <cmath>

#include <QPainterPath>
#include <QPen>

#include "tools/render/reports/plot_style.h"

namespace {
// Paints the two ports' open areas over one chamber cycle into an image, with a text panel at the
// right. PortPlotFrame sizes the value axis in model units; DrawPortPlot multiplies that axis and
// every area it plots or prints by one factor, so curves, ticks and figures agree. Painting order
// sets the layers: overlap shading, grid, marks, then the curves.
constexpr int kLabelRows = 4;
}  // namespace

ShaftPlotFrame PortPlotFrame(const PortAreas& areas)
{
    ShaftPlotFrame frame;
    frame.area = QRectF(110, 70, 880, 540);
    // Room above the largest area for the marks' label rows.
    const double labels = (kLabelRows * kMarkRowHeight + 8) / frame.area.height();
    // The labels take 4 * 19 + 8 = 84 of the area's 540 pixels, so the larger peak is drawn at 1 -
    // 84/540, about 0.84 of the height, just under the label rows.
    frame.high = std::max(areas.intakePeak, areas.exhaustPeak) / (1 - labels);
    return frame;
}

QImage DrawPortPlot(const EngineMeasurement& m, const PortAreas& a, const OptionalScale& scale)
{
    // The frame in the unit shown: the scale's, or the model's.
    const double unit = scale ? scale->Convert(Dimension::Area, 1) : 1;
    ShaftPlotFrame frame = PortPlotFrame(a);
    // From here the frame expects converted values, so each area passed to At below carries
    // `unit`. The low end is 0 and needs no conversion.
    frame.high *= unit;
    const QRectF& area = frame.area;

    QImage image(kShaftPlotWidth, kShaftPlotHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The overlap first, under the grid's lines: the smaller of the two open areas, where both are open.
    QPainterPath overlap(frame.At(0, 0));
    // Both ends are included, so the area vectors must hold kCycleShaftDegrees + 1 samples, one
    // per degree. Where either port is shut the minimum is 0 and the path runs along the base,
    // shading nothing.
    for (int d = 0; d <= kCycleShaftDegrees; ++d)
        overlap.lineTo(frame.At(d, std::min(a.intake[d], a.exhaust[d]) * unit));
    overlap.lineTo(frame.At(kCycleShaftDegrees, 0));
    overlap.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kOverlapAreaColour);
    p.drawPath(overlap);

    const QString unitText = scale ? PlotText("mm²") : PlotText("モデル単位² / model units²");
    DrawShaftAxes(p, frame, PlotText("ポートの開口面積（第1室）/ Port open area (chamber 1)"),
                  PlotText("開口面積 [") + unitText + PlotText("] / open area"), 0);
    DrawShaftMarks(p, frame, CycleMarks(m), kLabelRows);

    p.save();
    // Cuts the thick strokes at the frame, where a curve at 0 would spill half its width. The clip
    // must be lifted before the panel, which lies outside the area.
    p.setClipRect(area);
    const struct {
        const std::vector<double>& values;
        QColor colour;
    } curves[] = {{a.intake, kIntakeAreaColour}, {a.exhaust, kExhaustAreaColour}};
    for (const auto& c : curves) {
        QPainterPath path(frame.At(0, c.values[0] * unit));
        for (int d = 1; d <= kCycleShaftDegrees; ++d)
            path.lineTo(frame.At(d, c.values[d] * unit));
        p.setPen(QPen(c.colour, 2.5, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();

    // The panel beside the plot: the key and the figures.
    const PortDurations open = DurationsOf(m.ports.events);
    const QString timeUnit = scale ? PlotText(" mm²·度") : PlotText(" 単位²·度");
    const auto areaText = [&](double v) { return PlotFigure(v * unit, 1) + (scale ? PlotText(" mm²") : QString()); };
    // A time-area is an area times degrees, and the degrees are not scaled, so the area's factor
    // converts it too.
    const auto timeText = [&](double v) { return PlotFigure(v * unit, 0) + timeUnit; };
    const double panelX = area.right() + 22, panelW = kShaftPlotWidth - panelX - 10;
    // The running height of the panel: heading and line draw at it and then move it down by 24 and
    // 20, so the order of the calls below is the layout.
    double y = area.top() + 2;
    const auto heading = [&](const QString& text, const QColor& colour, bool swatch) {
        p.setFont(PlotFont(15, true));
        if (swatch) {
            p.setPen(QPen(colour, 3));
            p.drawLine(QPointF(panelX, y + 10), QPointF(panelX + 30, y + 10));
        } else {
            p.fillRect(QRectF(panelX, y + 2, 30, 16), colour);
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(panelX + 38, y, panelW - 38, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += 24;
    };
    const auto line = [&](const QString& text) {
        p.setFont(PlotFont(14));
        p.setPen(Qt::black);
        p.drawText(QRectF(panelX + 6, y, panelW - 6, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += 20;
    };
    heading(PlotText("吸気 / intake"), kIntakeAreaColour, true);
    line(PlotText("面積 area ") + areaText(a.intakeArea));
    line(PlotText("開 open ") + PlotNumber(open.intake, 1) + PlotText("°"));
    line(PlotText("時間面積 time-area"));
    line(PlotText("   ") + timeText(a.intakeTimeArea));
    y += 10;
    heading(PlotText("排気 / exhaust"), kExhaustAreaColour, true);
    line(PlotText("面積 area ") + areaText(a.exhaustArea));
    line(PlotText("開 open ") + PlotNumber(open.exhaust, 1) + PlotText("°"));
    line(PlotText("時間面積 time-area"));
    line(PlotText("   ") + timeText(a.exhaustTimeArea));
    y += 10;
    heading(PlotText("重なり / overlap"), kOverlapAreaColour, false);
    line(PlotText("両方開 both open ") + PlotNumber(open.overlap, 1) + PlotText("°"));
    line(PlotText("小さいほうの時間面積"));
    line(PlotText("smaller's time-area"));
    line(PlotText("   ") + timeText(a.overlapTimeArea));
    y += 14;
    p.setFont(PlotFont(13));
    p.drawText(QRectF(panelX, y, panelW, 80), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               PlotText("頂点のあいだのポートの部分\nthe port between the chamber's apices"));
    // Ends painting before the image is returned, since a return value is made before the local
    // painter is destroyed.
    p.end();
    return image;
}
