// The volume plot. The first chamber's strokes shade the plot behind the curves (lightened so the
// curves stay readable); below the axis one ribbon per chamber shows its strokes in the bands'
// mean colours unmixed, and the legend names them in Japanese and English.
#include "tools/render/volume_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "tools/render/engine_report.h"

namespace {
// Also the unit the top of the plot is rounded up to, so the highest grid line falls on the plot's
// top edge.
constexpr double kVolumeStep = 2000;  // between the volume axis's ticks
constexpr int kAngleStep = 90;        // between the angle axis's ticks
constexpr double kRibbonHeight = 14, kRibbonGap = 5;

struct StrokeLabel {
    ChamberStroke stroke;
    const char* japanese;
    const char* english;
};
// The bottom legend draws these from left to right in this order. Colours are not kept here: they
// are read from the atlas.
const StrokeLabel kStrokeLabels[kStrokeCount] = {
    {ChamberStroke::Exhaust, "排気", "exhaust"},
    {ChamberStroke::Overlap, "オーバーラップ", "overlap"},
    {ChamberStroke::FreshCharge, "吸気・圧縮", "fresh charge"},
    {ChamberStroke::Combustion, "燃焼", "combustion"},
    {ChamberStroke::Expansion, "膨張", "expansion"},
};

struct CurveStyle {
    QColor colour;
    Qt::PenStyle pen;
};
// Indexed by chamber, for the curves and their legend alike. The dash patterns differ as well as
// the colours, so the curves can be told apart without colour.
const CurveStyle kCurves[3] = {{QColor(20, 20, 20), Qt::SolidLine},
                               {QColor(30, 60, 170), Qt::DashLine},
                               {QColor(170, 30, 40), Qt::DotLine}};

QFont Font(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Shading, ribbons and legend all take their colour from here, so they agree whatever atlas is
// passed in.
QColor StrokeColour(const uint8_t* texels, ChamberStroke stroke) { return MeanBandColour(texels, StrokeBand(stroke)); }

// Spans [from, to) of shaft angle over which a cycle keeps one stroke.
struct Span {
    double from, to;
    ChamberStroke stroke;
};
// Each point's stroke holds until the next point's angle; the last point only closes the final
// span. Points at 0, 10, 20 and 30 degrees with strokes A, A, B, B give A over 0 to 20 and B over
// 20 to 30. Fewer than two points give no spans.
std::vector<Span> StrokeSpans(const std::vector<CyclePoint>& cycle)
{
    std::vector<Span> spans;
    for (size_t i = 0; i + 1 < cycle.size(); ++i) {
        if (spans.empty() || spans.back().stroke != cycle[i].stroke)
            spans.push_back({cycle[i].shaftAngle, cycle[i + 1].shaftAngle, cycle[i].stroke});
        else
            spans.back().to = cycle[i + 1].shaftAngle;
    }
    return spans;
}

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
}  // namespace

QColor MeanBandColour(const uint8_t* texels, const AtlasBand& band)
{
    // Texel i has its centre at (i + 0.5) / kAtlasSize, hence the half taken off before rounding
    // inwards. With 512 texels, a band from 0.25 to 0.5 gives ceil(127.5) = 128 to floor(255.5) =
    // 255. The clamp keeps the indices inside the atlas.
    const auto first = [](float c) { return std::clamp(static_cast<int>(std::ceil(c * kAtlasSize - 0.5f)), 0, kAtlasSize - 1); };
    const auto last = [](float c) { return std::clamp(static_cast<int>(std::floor(c * kAtlasSize - 0.5f)), 0, kAtlasSize - 1); };
    double sum[3] = {};
    long count = 0;
    for (int row = first(band.t0); row <= last(band.t1); ++row)
        for (int col = first(band.s0); col <= last(band.s1); ++col, ++count)
            for (int c = 0; c < 3; ++c)
                sum[c] += texels[(row * kAtlasSize + col) * 4 + c];
    // A band so narrow that it holds no texel centre leaves nothing to average; black is returned
    // instead of dividing by zero.
    if (count == 0)
        return QColor(0, 0, 0);
    return QColor(static_cast<int>(std::lround(sum[0] / count)), static_cast<int>(std::lround(sum[1] / count)),
                  static_cast<int>(std::lround(sum[2] / count)));
}

QPointF PlotFrame::At(double shaftAngle, double volume) const
{
    // Linear in both directions. Pixel rows grow downwards, so volume is taken off the bottom
    // edge: 0 lies on the axis, topVolume on the top edge.
    return {area.left() + area.width() * shaftAngle / kCycleShaftDegrees,
            area.bottom() - area.height() * volume / topVolume};
}

QRectF PlotFrame::Ribbon(int chamber) const
{
    // The 62 pixels clear the tick numbers (down to 28 below the axis) and the axis title (30 to
    // 54). Ribbons then start 62, 81 and 100 below it.
    const double top = area.bottom() + 62 + chamber * (kRibbonHeight + kRibbonGap);
    return {area.left(), top, area.width(), kRibbonHeight};
}

PlotFrame VolumePlotFrame(const ChamberVolumes& chambers)
{
    const EngineFigures f = FiguresOf(ChamberCycle(chambers, 0));
    PlotFrame frame;
    frame.area = QRectF(130, 64, kPlotWidth - 130 - 40, 460);
    // At least 5% headroom, rounded up to a whole tick: a largest volume of 9000 becomes 9450,
    // then 10000. The lower bound of one tick keeps At from dividing by zero.
    frame.topVolume = std::max(kVolumeStep, std::ceil(f.maxVolume * 1.05 / kVolumeStep) * kVolumeStep);
    return frame;
}

QImage DrawVolumePlot(const ChamberVolumes& chambers, const uint8_t* texels)
{
    std::vector<CyclePoint> cycles[3];
    for (int j = 0; j < 3; ++j)
        cycles[j] = ChamberCycle(chambers, j);
    const PlotFrame frame = VolumePlotFrame(chambers);
    const QRectF& area = frame.area;

    // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
    QImage image(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(Qt::black);
    p.setFont(Font(22, true));
    p.drawText(QRectF(0, 14, kPlotWidth, 36), Qt::AlignCenter,
               Text("作動室の容積と行程（フロントローター）/ Chamber volumes and strokes (front rotor)"));

    // The first chamber's strokes behind the curves, lightened to a third of their strength.
    for (const Span& s : StrokeSpans(cycles[0])) {
        QColor c = StrokeColour(texels, s.stroke);
        // 85 of 255 over white: a channel of 0 shows as 170.
        c.setAlpha(85);
        p.fillRect(QRectF(frame.At(s.from, frame.topVolume), frame.At(s.to, 0)), c);
    }

    // Grid, ticks and their numbers.
    p.setFont(Font(15));
    for (double v = 0; v <= frame.topVolume + 1e-9; v += kVolumeStep) {
        const QPointF left = frame.At(0, v);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawLine(left, frame.At(kCycleShaftDegrees, v));
        p.setPen(Qt::black);
        p.drawText(QRectF(left.x() - 70, left.y() - 10, 62, 20), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(static_cast<long>(v)));
    }
    for (int a = 0; a <= kCycleShaftDegrees; a += kAngleStep) {
        const QPointF bottom = frame.At(a, 0);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawLine(frame.At(a, frame.topVolume), bottom);
        p.setPen(Qt::black);
        p.drawLine(bottom, bottom + QPointF(0, 6));
        p.drawText(QRectF(bottom.x() - 30, bottom.y() + 8, 60, 20), Qt::AlignCenter, QString::number(a));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(area);

    // Axis titles.
    p.setFont(Font(17));
    p.drawText(QRectF(area.left(), area.bottom() + 30, area.width(), 24), Qt::AlignCenter,
               Text("シャフト角 [度] / shaft angle [degrees]"));
    p.save();
    // The origin moves to the left margin at the plot's mid-height, and after the turn x runs up
    // the page. The rectangle's width therefore follows the plot's height. Without the restore,
    // everything drawn later would be turned too.
    p.translate(28, area.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2 - 60, -14, area.height() + 120, 28), Qt::AlignCenter,
               Text("作動室容積 [モデル単位³] / chamber volume [model units³]"));
    p.restore();

    // The curves.
    for (int j = 0; j < 3; ++j) {
        // Needs a cycle with at least one point, since front() is read unchecked.
        QPainterPath path(frame.At(cycles[j].front().shaftAngle, cycles[j].front().volume));
        for (const CyclePoint& c : cycles[j])
            path.lineTo(frame.At(c.shaftAngle, c.volume));
        p.setPen(QPen(kCurves[j].colour, 2.5, kCurves[j].pen, Qt::FlatCap, Qt::RoundJoin));
        // drawPath fills even an open path with the current brush, so there must be none.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    // The curves' legend in one row along the top of the plot, above the highest volume.
    p.setFont(Font(15));
    // Three entries 196 apart fill the box exactly: the last label ends at 14 + 392 + 54 + 140 =
    // 600.
    const QRectF key(area.center().x() - 300, area.top() + 8, 600, 30);
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    // Nearly opaque, so the grid and shading barely show through behind the labels.
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRect(key);
    p.setBrush(Qt::NoBrush);
    for (int j = 0; j < 3; ++j) {
        const double x = key.left() + 14 + 196 * j, y = key.center().y();
        p.setPen(QPen(kCurves[j].colour, 2.5, kCurves[j].pen, Qt::FlatCap));
        p.drawLine(QPointF(x, y), QPointF(x + 46, y));
        p.setPen(Qt::black);
        // One arg call replaces both %1 markers.
        p.drawText(QRectF(x + 54, y - 11, 140, 22), Qt::AlignLeft | Qt::AlignVCenter, Text("第%1室 / chamber %1").arg(j + 1));
    }

    // One ribbon of strokes per chamber, in the bands' mean colours.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int j = 0; j < 3; ++j) {
        const QRectF ribbon = frame.Ribbon(j);
        for (const Span& s : StrokeSpans(cycles[j])) {
            // A span's end is the next one's start, so both round to the same pixel column and
            // neighbours meet without gap or overlap.
            const double x0 = std::round(frame.At(s.from, 0).x()), x1 = std::round(frame.At(s.to, 0).x());
            p.fillRect(QRectF(x0, ribbon.top(), x1 - x0, ribbon.height()), StrokeColour(texels, s.stroke));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(0, ribbon.top() - 3, area.left() - 8, ribbon.height() + 6), Qt::AlignRight | Qt::AlignVCenter,
                   Text("第%1室 / ch. %1").arg(j + 1));
    }

    // The strokes' legend along the bottom.
    p.setFont(Font(15));
    const double legendY = frame.Ribbon(2).bottom() + 16;
    double x = area.left();
    for (const StrokeLabel& label : kStrokeLabels) {
        p.fillRect(QRectF(x, legendY, 26, 16), StrokeColour(texels, label.stroke));
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(x - 0.5, legendY - 0.5, 27, 17));
        const QString text = Text(label.japanese) + " / " + Text(label.english);
        p.drawText(QRectF(x + 34, legendY - 3, 180, 22), Qt::AlignLeft | Qt::AlignVCenter, text);
        // Advances by the measured text, so entries of different lengths keep an even 30-pixel
        // gap.
        x += 34 + p.fontMetrics().horizontalAdvance(text) + 30;
    }
    // The painter must let go of the image before it is returned, as the return happens before
    // locals are destroyed.
    p.end();
    return image;
}
