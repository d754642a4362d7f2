// The volume plot. The first chamber's phases shade the plot behind the curves, in colours of their
// own (lightened so the curves stay readable); below the axis one ribbon per chamber shows its
// stroke-display bands in their mean atlas colours, the only place the display's bands appear. The
// marks (dead centres dashed, port events dotted, the spark window hatched) carry their labels in rows
// along the top of the area, above the largest volume, each row taking the labels that fit.
#include "tools/render/reports/volume_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "tools/render/reports/engine_report.h"
#include "tools/render/reports/plot_style.h"

namespace {
// Paints one engine measurement as a picture in layers, each over the last: phase shading, spark
// hatching, grid, marks, border, stroke bar and curves, then the panel, the ribbons and the bands'
// legend. VolumePlotFrame fixes the plot's rectangle and the volume at its top, and the curves,
// ticks, shading and ribbons are placed through that frame's At, which takes model units even when
// the numbers are shown in cm³. The atlas texels serve only to average the band colours of the
// ribbons and the legend.
constexpr double kVolumeStep = 2000;  // the top of the volume axis is a whole number of these
constexpr int kAngleStep = 90;        // between the angle axis's ticks
// One ribbon starts 19 pixels below the one before.
constexpr double kRibbonHeight = 14, kRibbonGap = 5;
// Used twice, and both uses must agree: VolumePlotFrame reserves the height for these rows and
// DrawShaftMarks is told how many it may fill.
constexpr int kLabelRows = 4;

struct BandLabel {
    ChamberStroke band;
    const char* japanese;
    const char* english;
};
// Each row names its band, so the order here only sets the legend's order from left to right.
const BandLabel kBandLabels[kStrokeCount] = {
    {ChamberStroke::Exhaust, "排気", "exhaust"},
    {ChamberStroke::Overlap, "オーバーラップ", "overlap"},
    {ChamberStroke::FreshCharge, "吸気・圧縮", "fresh charge"},
    {ChamberStroke::Combustion, "燃焼", "combustion"},
    {ChamberStroke::Expansion, "膨張", "expansion"},
};

const char* StrokeJapanese(EngineStroke s)
{
    switch (s) {
    case EngineStroke::Intake: return "吸気";
    case EngineStroke::Compression: return "圧縮";
    case EngineStroke::Expansion: return "膨張";
    case EngineStroke::Exhaust: return "排気";
    }
    return "";
}

struct CurveStyle {
    QColor colour;
    Qt::PenStyle pen;
};
// Indexed by chamber, 0 to 2, by both the curves and their key, so the two cannot differ. The line
// patterns tell the curves apart without colour.
const CurveStyle kCurves[3] = {{QColor(20, 20, 20), Qt::SolidLine},
                               {QColor(30, 60, 170), Qt::DashLine},
                               {QColor(170, 30, 40), Qt::DotLine}};
const QColor& kSparkColour = kSparkMarkColour;  // hatched, unlike any phase's shading

struct PhaseLabel {
    PortPhase phase;
    const char* japanese;
    const char* english;
};
const PhaseLabel kPhaseLabels[] = {
    {PortPhase::Exhaust, "排気ポート開", "exhaust open"},  {PortPhase::Overlap, "重なり（両方開）", "overlap"},
    {PortPhase::Intake, "吸気ポート開", "intake open"},    {PortPhase::Compression, "閉・圧縮", "shut, compressed"},
    {PortPhase::Expansion, "閉・膨張", "shut, expanding"},
};

// Averages the texels anew on each call; the ribbons call it once per span and the legend once per
// band.
QColor BandColour(const uint8_t* texels, ChamberStroke band) { return MeanBandColour(texels, StrokeBand(band)); }

// Spans [from, to) of shaft angle over which chamber j keeps one display band.
struct Span {
    double from, to;
    ChamberStroke band;
};
// Samples the band at each whole degree i, which stands for [i, i + 1), and joins equal
// neighbours: band A at 0, 1 and 2 and band B at 3 give [0, 3) and [3, 4). The spans cover the
// cycle without gaps, each ending where the next begins. A band that runs round the cycle's end
// comes out as two spans, one at each end.
std::vector<Span> BandSpans(int chamber)
{
    std::vector<Span> spans;
    for (int i = 0; i < kCycleShaftDegrees; ++i) {
        const ChamberStroke band = DisplayBandAt(chamber, i);
        if (spans.empty() || spans.back().band != band)
            spans.push_back({static_cast<double>(i), i + 1.0, band});
        else
            spans.back().to = i + 1.0;
    }
    return spans;
}

// The model volume always comes first; a scale adds the cm³ figure in brackets instead of
// replacing it.
QString VolumeText(double volume, const OptionalScale& scale)
{
    QString text = PlotFigure(volume, 1);
    if (scale)
        text += PlotText(" (") + PlotFigure(scale->Convert(Dimension::Volume, volume), 1) + PlotText(" cm³)");
    return text;
}
}  // namespace

// The colours are opaque; the plot's shading and its key both set kPhaseShadeAlpha themselves, so
// that they match.
QColor PhaseColour(PortPhase phase)
{
    switch (phase) {
    case PortPhase::Exhaust: return QColor(215, 120, 60);
    case PortPhase::Overlap: return QColor(150, 70, 180);
    case PortPhase::Intake: return QColor(60, 120, 220);
    case PortPhase::Compression: return QColor(170, 170, 170);
    case PortPhase::Expansion: return QColor(230, 190, 40);
    }
    return QColor(255, 255, 255);
}

QColor MeanBandColour(const uint8_t* texels, const AtlasBand& band)
{
    // Texel i has its centre at (i + 0.5) / kAtlasSize, so the first centre at or past c is ceil(c
    // * size - 0.5) and the last at or before it is the floor. With 512 texels, an edge at 0.25
    // gives 127.5: a band ending there stops at texel 127 and one starting there begins at 128, so
    // neither shares a texel. The clamp keeps the indices inside the atlas.
    const auto first = [](float c) {
        return std::clamp(static_cast<int>(std::ceil(c * kAtlasSize - 0.5f)), 0, kAtlasSize - 1);
    };
    const auto last = [](float c) {
        return std::clamp(static_cast<int>(std::floor(c * kAtlasSize - 0.5f)), 0, kAtlasSize - 1);
    };
    double sum[3] = {};
    long count = 0;
    for (int row = first(band.t0); row <= last(band.t1); ++row)
        for (int col = first(band.s0); col <= last(band.s1); ++col, ++count)
            for (int c = 0; c < 3; ++c)
                sum[c] += texels[(row * kAtlasSize + col) * 4 + c];
    // A band thinner than a texel can miss every centre: 0.2502 to 0.2505 of 512 gives first 128
    // and last 127, so nothing is summed and the division below would be by zero.
    if (count == 0)
        return QColor(0, 0, 0);
    return QColor(static_cast<int>(std::lround(sum[0] / count)), static_cast<int>(std::lround(sum[1] / count)),
                  static_cast<int>(std::lround(sum[2] / count)));
}

// Image y grows downwards, so the volume is taken off the bottom edge. In the 880 x 420 area at
// (110, 92), half the cycle and half of topVolume land at (550, 302). Nothing is clamped: an angle
// outside the cycle gives a point outside the area, which the stroke bar relies on.
QPointF PlotFrame::At(double shaftAngle, double volume) const
{
    return {area.left() + area.width() * shaftAngle / kCycleShaftDegrees,
            area.bottom() - area.height() * volume / topVolume};
}

QRectF PlotFrame::Ribbon(int chamber) const
{
    // The 62 pixels leave room for the angle numbers, which end 28 below the area, and the axis
    // title, which ends 54 below. With the area's bottom at 512 the ribbons start at 574, 593 and
    // 612.
    const double top = area.bottom() + 62 + chamber * (kRibbonHeight + kRibbonGap);
    return {area.left(), top, area.width(), kRibbonHeight};
}

// Ends 4 pixels above the area, so the bar and the area's border stay apart.
QRectF PlotFrame::StrokeBar() const { return {area.left(), area.top() - 26, area.width(), 22}; }

PlotFrame VolumePlotFrame(const EngineMeasurement& m)
{
    PlotFrame frame;
    frame.area = QRectF(110, 92, 880, 420);
    // Room above the largest volume for the marks' label rows.
    const double labels = (kLabelRows * kMarkRowHeight + 6) / frame.area.height();
    // Dividing by 1 - labels gives the lowest top that keeps the largest volume below the label
    // rows, and this is rounded up to a whole step: 8300 becomes 10000. The floor of one step
    // keeps topVolume above zero, as At divides by it.
    frame.topVolume = std::max(kVolumeStep, std::ceil(m.maxVolume / (1 - labels) / kVolumeStep) * kVolumeStep);
    return frame;
}

QImage DrawVolumePlot(const EngineMeasurement& m, const uint8_t* texels, const OptionalScale& scale)
{
    const PlotFrame frame = VolumePlotFrame(m);
    const QRectF& area = frame.area;
    const DeadCentres& d = m.deadCentres;

    QImage image(kPlotWidth, kPlotHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    p.setPen(Qt::black);
    p.setFont(PlotFont(22, true));
    p.drawText(QRectF(0, 12, kPlotWidth, 34), Qt::AlignCenter,
               PlotText("作動室の容積と行程（フロントローター）/ Chamber volumes and strokes (front rotor)"));

    // The first chamber's phases behind the curves, lightened.
    for (const PortPhaseSpan& s : PortPhaseSpans(m.ports.events, d.firingTop.shaftAngle)) {
        QColor c = PhaseColour(s.phase);
        c.setAlpha(kPhaseShadeAlpha);
        // The corners are the top left and the bottom right: the full volume gives the area's top
        // edge and zero its bottom.
        p.fillRect(QRectF(frame.At(s.from, frame.topVolume), frame.At(s.to, 0)), c);
    }
    // The spark window, hatched over the shading.
    const IgnitionWindow spark = IgnitionWindowOf(m);
    const QBrush sparkFill(kSparkColour, Qt::BDiagPattern);
    p.fillRect(QRectF(frame.At(spark.from, frame.topVolume), frame.At(spark.to, 0)), sparkFill);

    // Grid, ticks and their numbers: round volumes in the unit shown, cm³ with a scale.
    const double unit = scale ? scale->Convert(Dimension::Volume, 1) : 1;
    p.setFont(PlotFont(15));
    // The ticks are round in the shown unit and divided by unit again to be placed: at 0.5 cm³ per
    // model unit, the tick 1000 sits at model volume 2000. Picking them in model units would give
    // uneven numbers under a scale.
    const std::vector<double> ticks = RoundTicks(0, frame.topVolume * unit, 6);
    for (double shown : ticks) {
        const QPointF left = frame.At(0, shown / unit);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawLine(left, frame.At(kCycleShaftDegrees, shown / unit));
        p.setPen(Qt::black);
        // The spacing needs two ticks; with fewer, ticks[1] would not exist, so 1 is passed.
        p.drawText(QRectF(left.x() - 70, left.y() - 10, 62, 20), Qt::AlignRight | Qt::AlignVCenter,
                   PlotTick(shown, ticks.size() > 1 ? ticks[1] - ticks[0] : 1));
    }
    for (int a = 0; a <= kCycleShaftDegrees; a += kAngleStep) {
        const QPointF bottom = frame.At(a, 0);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawLine(frame.At(a, frame.topVolume), bottom);
        p.setPen(Qt::black);
        p.drawLine(bottom, bottom + QPointF(0, 6));
        p.drawText(QRectF(bottom.x() - 30, bottom.y() + 8, 60, 20), Qt::AlignCenter, QString::number(a));
    }

    // The marks across the area, their labels in rows along its top.
    DrawShaftMarks(p, ShaftPlotFrame{area, 0, frame.topVolume}, CycleMarks(m), kLabelRows);

    p.setPen(QPen(Qt::black, 1.5));
    // drawRect fills with the current brush, and one left over from the marks would cover what is
    // already drawn.
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);

    // The first chamber's four strokes above the area, from dead centre to dead centre.
    p.setFont(PlotFont(14));
    const QRectF bar = frame.StrokeBar();
    p.save();
    // Cuts off the parts of the stroke boxes that reach past either end of the cycle.
    p.setClipRect(bar);
    for (const StrokeSpan& s : StrokeSpans(d)) {
        // With a cycle of C degrees, a stroke from C - 90 to C + 180 is drawn there and again from
        // -90 to 180. The clip keeps the last 90 degrees of the first box and the first 180 of the
        // second; a copy wholly outside vanishes.
        for (double turn :
             {0.0, -double(kCycleShaftDegrees)}) {  // a stroke that runs round the end shows at the start too
            const double x0 = frame.At(s.from + turn, 0).x(), x1 = frame.At(s.to + turn, 0).x();
            const QRectF box(x0, bar.top(), x1 - x0, bar.height());
            p.setPen(QPen(Qt::black, 1));
            // The grey falls on every second stroke of the cycle, so neighbours differ.
            p.setBrush(s.stroke == EngineStroke::Compression || s.stroke == EngineStroke::Exhaust
                           ? QColor(235, 235, 235)
                           : QColor(255, 255, 255));
            p.drawRect(box);
            p.drawText(box, Qt::AlignCenter,
                       PlotText(StrokeJapanese(s.stroke)) + " " + PlotText(EngineStrokeName(s.stroke)));
        }
    }
    p.restore();

    // Axis titles.
    p.setFont(PlotFont(16));
    p.drawText(QRectF(area.left(), area.bottom() + 30, area.width(), 24), Qt::AlignCenter,
               PlotText("シャフト角 [度] / shaft angle [degrees]"));
    p.save();
    p.translate(24, area.center().y());
    // After the turn, x runs up the page and the origin is the middle of the area's height, so a
    // rectangle centred on 0 centres the title. It reaches 60 pixels past each end of the area to
    // hold the long text.
    p.rotate(-90);
    p.drawText(QRectF(-area.height() / 2 - 60, -14, area.height() + 120, 28), Qt::AlignCenter,
               scale ? PlotText("作動室容積 [cm³] / chamber volume [cm³]")
                     : PlotText("作動室容積 [モデル単位³] / chamber volume [model units³]"));
    p.restore();

    // The curves.
    for (int j = 0; j < 3; ++j) {
        QPainterPath path(frame.At(0, m.curves[j][0]));
        // Runs to kCycleShaftDegrees inclusive, so each curve needs one value more than the cycle
        // has degrees.
        for (int shaft = 1; shaft <= kCycleShaftDegrees; ++shaft)
            path.lineTo(frame.At(shaft, m.curves[j][shaft]));
        p.setPen(QPen(kCurves[j].colour, 2.5, kCurves[j].pen, Qt::FlatCap, Qt::RoundJoin));
        // A brush would close the open path from its end to its start and fill it.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

    // The panel beside the plot: the curves' key, the first chamber's figures and the marks' key.
    const double panelX = area.right() + 22, panelW = kPlotWidth - panelX - 12;
    p.setFont(PlotFont(14));
    p.setPen(Qt::black);
    p.drawText(QRectF(area.right() + 6, bar.top(), panelW + 16, bar.height()), Qt::AlignLeft | Qt::AlignVCenter,
               PlotText("← 第1室の行程 / ch. 1 strokes"));
    // The running top of the panel's next line; each block moves it on, so a line added anywhere
    // shifts all below. It goes from 96 to 637, just above the legend's row at 642, which has
    // little room left for more.
    double y = area.top() + 4;
    p.setFont(PlotFont(15, true));
    p.setPen(Qt::black);
    p.drawText(QRectF(panelX, y, panelW, 20), Qt::AlignLeft | Qt::AlignVCenter, PlotText("曲線 / curves"));
    y += 24;
    p.setFont(PlotFont(14));
    for (int j = 0; j < 3; ++j, y += 22) {
        p.setPen(QPen(kCurves[j].colour, 2.5, kCurves[j].pen, Qt::FlatCap));
        p.drawLine(QPointF(panelX, y + 10), QPointF(panelX + 40, y + 10));
        p.setPen(Qt::black);
        // arg replaces both %1 marks with the one number.
        p.drawText(QRectF(panelX + 48, y, panelW - 48, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   PlotText("第%1室 / chamber %1").arg(j + 1));
    }
    y += 10;
    p.setFont(PlotFont(15, true));
    p.drawText(QRectF(panelX, y, panelW, 20), Qt::AlignLeft | Qt::AlignVCenter, PlotText("第1室 / chamber 1"));
    y += 24;
    p.setFont(PlotFont(14));
    // The angles beside Vmin and Vmax are those of the overlap top and the intake bottom dead
    // centre, while the volumes are the measurement's own extremes; the pairs hold as long as the
    // extremes lie at those dead centres.
    const QStringList figures = {
        PlotText("最小容積 Vmin（%1°）").arg(d.overlapTop.shaftAngle),
        PlotText("   ") + VolumeText(m.minVolume, scale),
        PlotText("最大容積 Vmax（%1°）").arg(d.intakeBottom.shaftAngle),
        PlotText("   ") + VolumeText(m.maxVolume, scale),
        PlotText("点火上死点 firing TDC（%1°）").arg(d.firingTop.shaftAngle),
        PlotText("   ") + VolumeText(d.firingTop.volume, scale),
        PlotText("圧縮比 compression ratio"),
        PlotText("   ε = ") + PlotNumber(CompressionRatio(d), 2) + PlotText("（点火上死点 at firing TDC）"),
        PlotText("   重なり上死点 overlap TDC: ") + PlotNumber(OverlapVolumeRatio(d), 2),
    };
    for (const QString& line : figures) {
        p.drawText(QRectF(panelX, y, panelW, 20), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += 20;
    }
    y += 10;
    p.setFont(PlotFont(15, true));
    p.drawText(QRectF(panelX, y, panelW, 20), Qt::AlignLeft | Qt::AlignVCenter, PlotText("印 / marks"));
    y += 24;
    p.setFont(PlotFont(14));
    const struct {
        QColor colour;
        Qt::PenStyle pen;
        const char* text;
    } keys[] = {{kDeadCentreMarkColour, Qt::DashLine, "死点 / dead centre"},
                {kPortMarkColour, Qt::DotLine, "ポート開閉 / port event"}};
    for (const auto& k : keys) {
        p.setPen(QPen(k.colour, 2, k.pen, Qt::FlatCap));
        p.drawLine(QPointF(panelX + 20, y), QPointF(panelX + 20, y + 18));
        p.setPen(Qt::black);
        p.drawText(QRectF(panelX + 48, y, panelW - 48, 20), Qt::AlignLeft | Qt::AlignVCenter, PlotText(k.text));
        y += 22;
    }
    // The same brush as the window in the plot, so the key shows the same hatching.
    p.fillRect(QRectF(panelX + 12, y + 1, 16, 18), sparkFill);
    p.setPen(QPen(kSparkColour, 1));
    p.drawRect(QRectF(panelX + 12, y + 1, 16, 18));
    p.setPen(Qt::black);
    p.drawText(QRectF(panelX + 48, y, panelW - 48, 20), Qt::AlignLeft | Qt::AlignVCenter,
               PlotText("点火 / spark ") + PlotNumber(spark.from, 0) + PlotText("–") + PlotNumber(spark.to, 0) +
                   PlotText("°"));
    y += 30;
    p.setFont(PlotFont(15, true));
    p.drawText(QRectF(panelX, y, panelW, 20), Qt::AlignLeft | Qt::AlignVCenter, PlotText("背景 / shading: ports"));
    y += 24;
    p.setFont(PlotFont(14));
    for (const PhaseLabel& label : kPhaseLabels) {
        QColor c = PhaseColour(label.phase);
        c.setAlpha(kPhaseShadeAlpha);
        p.fillRect(QRectF(panelX + 8, y + 1, 26, 17), c);
        p.setPen(Qt::black);
        p.drawText(QRectF(panelX + 42, y, panelW - 42, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   PlotText(label.japanese) + " " + PlotText(label.english));
        y += 21;
    }

    // One ribbon of display bands per chamber, in the bands' mean colours.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setFont(PlotFont(15));
    for (int j = 0; j < 3; ++j) {
        const QRectF ribbon = frame.Ribbon(j);
        for (const Span& s : BandSpans(j)) {
            // Both ends are rounded to whole pixels. A span's end and the next one's start are the
            // same angle, so they round alike and leave neither gap nor overlap.
            const double x0 = std::round(frame.At(s.from, 0).x()), x1 = std::round(frame.At(s.to, 0).x());
            p.fillRect(QRectF(x0, ribbon.top(), x1 - x0, ribbon.height()), BandColour(texels, s.band));
        }
        p.setPen(Qt::black);
        p.drawText(QRectF(0, ribbon.top() - 3, area.left() - 8, ribbon.height() + 6), Qt::AlignRight | Qt::AlignVCenter,
                   PlotText("第%1室 / ch. %1").arg(j + 1));
    }

    // The display bands' legend along the bottom.
    const double legendY = frame.Ribbon(2).bottom() + 16;
    p.setPen(Qt::black);
    p.drawText(QRectF(0, legendY - 3, area.left() - 8, 22), Qt::AlignRight | Qt::AlignVCenter,
               PlotText("表示帯 bands"));
    double x = area.left();
    for (const BandLabel& label : kBandLabels) {
        p.fillRect(QRectF(x, legendY, 26, 16), BandColour(texels, label.band));
        p.setPen(QColor(0, 0, 0));
        p.setBrush(Qt::NoBrush);
        // Half a pixel out on each side, so the outline runs round the 26 x 16 swatch.
        p.drawRect(QRectF(x - 0.5, legendY - 0.5, 27, 17));
        const QString text = PlotText(label.japanese) + " / " + PlotText(label.english);
        p.drawText(QRectF(x + 34, legendY - 3, 180, 22), Qt::AlignLeft | Qt::AlignVCenter, text);
        // Moves past the swatch's 34 pixels, the text as measured in the font it was drawn with,
        // and a gap of 30: a text 100 wide moves x by 164.
        x += 34 + p.fontMetrics().horizontalAdvance(text) + 30;
    }
    // Painting must end before the image is handed back, so that no painter is still active on it.
    p.end();
    return image;
}
