// The p-V plot. Both panels draw the same loop; the logarithmic one has decade and 2-5 ticks. The
// events are dots with labels on the loop: the intake's close, the heat at the firing dead centre
// and the exhaust's opening.
#include "tools/render/reports/pv_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "tools/render/reports/plot_style.h"

namespace {
double Lerp(double a, double b, double f) { return a + (b - a) * f; }

// Ticks of an axis: linear steps of 1, 2 or 5 times a power of ten giving about six, or on a
// logarithmic axis the 1, 2, 5 of each decade.
std::vector<double> Ticks(double lo, double hi, bool logarithmic)
{
    std::vector<double> ticks;
    if (logarithmic) {
        // Over more than four decades the 2 and 5 would crowd the labels: decades alone.
        const bool wide = hi > lo * 1e4;
        for (double decade = std::pow(10, std::floor(std::log10(lo))); decade <= hi; decade *= 10)
            for (double m : {1.0, 2.0, 5.0})
                if ((m == 1 || !wide) && m * decade >= lo * (1 - 1e-9) && m * decade <= hi * (1 + 1e-9))
                    ticks.push_back(m * decade);
        return ticks;
    }
    const double raw = (hi - lo) / 6, power = std::pow(10, std::floor(std::log10(raw)));
    const double step = power * (raw / power < 2 ? 2 : raw / power < 5 ? 5 : 10);
    for (double t = std::ceil(lo / step) * step; t <= hi + 1e-9 * step; t += step)
        ticks.push_back(t);
    return ticks;
}

// A tick's label, short enough for the axis's margin: from 100000 up as a power of ten ("2e6").
QString TickText(double value)
{
    if (value >= 1e5) {
        const int power = static_cast<int>(std::floor(std::log10(value) + 1e-9));
        const double mantissa = value / std::pow(10, power);
        return PlotNumber(mantissa, std::fabs(mantissa - std::round(mantissa)) < 1e-6 ? 0 : 1) + "e" +
               QString::number(power);
    }
    if (value >= 100 || value == std::floor(value))
        return PlotNumber(value, 0);
    // Below 1, as many decimals as the tick's first digit needs (0.01, 0.2).
    return PlotNumber(value, std::max(1, static_cast<int>(std::ceil(-std::log10(value) - 1e-9))));
}

void DrawPanel(QPainter& p, const PvPanel& panel, const IdealCycle& cycle, const EngineMeasurement& m)
{
    const QRectF& area = panel.area;
    p.setFont(PlotFont(14));
    for (double v : Ticks(panel.v0, panel.v1, panel.logarithmic)) {
        const QPointF bottom = panel.At(v, panel.p0);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawLine(panel.At(v, panel.p1), bottom);
        p.setPen(Qt::black);
        p.drawText(QRectF(bottom.x() - 40, bottom.y() + 6, 80, 18), Qt::AlignCenter, TickText(v));
    }
    for (double pr : Ticks(panel.p0, panel.p1, panel.logarithmic)) {
        const QPointF left = panel.At(panel.v0, pr);
        p.setPen(QPen(QColor(0, 0, 0, 40), 1));
        p.drawLine(left, panel.At(panel.v1, pr));
        p.setPen(Qt::black);
        p.drawText(QRectF(left.x() - 56, left.y() - 9, 50, 18), Qt::AlignRight | Qt::AlignVCenter, TickText(pr));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);

    p.save();
    p.setClipRect(area);
    QPainterPath loop(panel.At(cycle.loop.front().volume, cycle.loop.front().pressure));
    for (const LoopPoint& pt : cycle.loop)
        loop.lineTo(panel.At(pt.volume, pt.pressure));
    QColor fill = kLoopColour;
    fill.setAlpha(40);
    p.setBrush(fill);
    p.setPen(QPen(kLoopColour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(loop);
    p.restore();

    // The events on the loop, with the pressures on both sides of the jumps.
    const CycleEvents e = m.IdealCycleEvents();
    const double trapped = m.VolumeAt(e.intakeCloses), fired = m.VolumeAt(e.firing),
                 opened = m.VolumeAt(e.exhaustOpens);
    // Each pair that a small jump brings together keeps one label above and one below.
    const struct {
        double volume, pressure;
        QString label;
        bool left, above;
    } marks[] = {
        {trapped, cycle.loop.front().pressure, PlotText("吸気閉 IC"), true, false},
        {fired, cycle.compressionPressure, PlotText("圧縮終り end of compression"), false, false},
        {fired, cycle.peakPressure, PlotText("点火 firing TDC"), false, true},
        {opened, cycle.blowdownPressure, PlotText("排気開 EO"), true, true},
    };
    p.setFont(PlotFont(14));
    for (const auto& mk : marks) {
        const QPointF at = panel.At(mk.volume, mk.pressure);
        p.setPen(Qt::NoPen);
        p.setBrush(kEventColour);
        p.drawEllipse(at, 4.5, 4.5);
        p.setPen(kEventColour);
        const double w = p.fontMetrics().horizontalAdvance(mk.label) + 4;
        const double x = mk.left ? at.x() - 8 - w : at.x() + 8;
        // Inside the panel, clear of the ticks' numbers: a label that would cross the frame goes to
        // the point's other side.
        const bool above = mk.above ? at.y() - 20 >= area.top() : at.y() + 20 > area.bottom();
        p.drawText(QRectF(x, at.y() + (above ? -20 : 2), w, 18),
                   static_cast<int>((mk.left ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter), mk.label);
    }
}
}  // namespace

QPointF PvPanel::At(double volume, double pressure) const
{
    const auto f = [this](double x, double lo, double hi) {
        return logarithmic ? (std::log(x) - std::log(lo)) / (std::log(hi) - std::log(lo)) : (x - lo) / (hi - lo);
    };
    return {Lerp(area.left(), area.right(), f(volume, v0, v1)), Lerp(area.bottom(), area.top(), f(pressure, p0, p1))};
}

PvPanel PvPlotPanel(const IdealCycle& cycle, int panel)
{
    double vLo = 1e300, vHi = 0, pLo = 1e300, pHi = 0;
    for (const LoopPoint& pt : cycle.loop) {
        vLo = std::min(vLo, pt.volume);
        vHi = std::max(vHi, pt.volume);
        pLo = std::min(pLo, pt.pressure);
        pHi = std::max(pHi, pt.pressure);
    }
    PvPanel p;
    p.logarithmic = panel == 1;
    p.area = panel == 0 ? QRectF(96, 70, 500, 500) : QRectF(96 + 640, 70, 500, 500);
    if (p.logarithmic) {
        p.v0 = vLo / 1.15;
        p.v1 = vHi * 1.15;
        p.p0 = pLo / 1.3;
        p.p1 = pHi * 1.3;
    } else {
        p.v0 = 0;
        p.v1 = vHi * 1.05;
        p.p0 = 0;
        p.p1 = pHi * 1.08;
    }
    return p;
}

QImage DrawPvPlot(const EngineMeasurement& m, const IdealCycle& cycle, const CycleSettings& s,
                  const OptionalScale& scale)
{
    QImage image(kPvPlotWidth, kPvPlotHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setFont(PlotFont(22, true));
    p.drawText(QRectF(0, 10, kPvPlotWidth, 34), Qt::AlignCenter,
               PlotText("理想空気サイクルの p–V 線図（第1室）/ Ideal air-standard cycle, p–V (chamber 1)"));

    const char* titles[2] = {"線形 / linear", "両対数 / log–log"};
    for (int i = 0; i < 2; ++i) {
        const PvPanel panel = PvPlotPanel(cycle, i);
        DrawPanel(p, panel, cycle, m);
        p.setPen(Qt::black);
        p.setFont(PlotFont(16, true));
        p.drawText(QRectF(panel.area.left(), panel.area.top() - 24, panel.area.width(), 22), Qt::AlignCenter,
                   PlotText(titles[i]));
        p.setFont(PlotFont(16));
        p.drawText(QRectF(panel.area.left(), panel.area.bottom() + 26, panel.area.width(), 22), Qt::AlignCenter,
                   PlotText("作動室容積 V [モデル単位³] / chamber volume [model units³]"));
        p.save();
        p.translate(panel.area.left() - 70, panel.area.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-panel.area.height() / 2, -12, panel.area.height(), 24), Qt::AlignCenter,
                   PlotText("圧力 p [bar] / pressure [bar]"));
        p.restore();
    }

    // The figures along the bottom.
    const auto energy = [&scale](double value) {
        QString text = PlotFigure(value, 0);
        if (scale)
            text += PlotText("（") + PlotFigure(scale->Convert(Dimension::Energy, value), 2) + PlotText(" J）");
        return text;
    };
    const QString lines[3] = {
        PlotText("吸気圧 intake ") + PlotNumber(s.intakePressure, 2) + PlotText(" bar   ポリトロープ指数 n = ") +
            PlotNumber(s.exponent, 3) + PlotText("   γ = ") + PlotNumber(kAirGamma, 1) + PlotText("   圧縮比 ε = ") +
            PlotNumber(CompressionRatio(m.deadCentres), 2) + PlotText("   圧力上昇比 pressure rise ") +
            PlotNumber(cycle.peakPressure / cycle.compressionPressure, 2) + PlotText("   最高圧 peak ") +
            PlotFigure(cycle.peakPressure, 1) + PlotText(" bar"),
        PlotText("図示仕事 indicated work ∮p dV = ") + energy(cycle.work) + PlotText("   加熱 heat added ") +
            energy(cycle.heatAdded) + PlotText("（点火時 at firing ") + energy(cycle.heatAtFiring) +
            PlotText("）   [bar·モデル単位³ / bar·model units³]"),
        PlotText("IMEP ") + PlotFigure(cycle.meanEffectivePressure, 2) +
            PlotText(" bar   効率 仕事/全受熱 work/all heat ") + PlotFigure(cycle.efficiency, 3) +
            PlotText("   仕事/点火の熱 work/firing heat ") + PlotFigure(cycle.fuelConversionEfficiency, 3) +
            PlotText("   オットー Otto 1 − ε^(1−γ): ε ") +
            PlotNumber(OttoEfficiency(CompressionRatio(m.deadCentres), kAirGamma), 3) + PlotText("、実効 effective ") +
            PlotNumber(OttoEfficiency(m.EffectiveCompressionRatio(), kAirGamma), 3),
    };
    p.setPen(Qt::black);
    const QRectF row(40, 626, kPvPlotWidth - 80, 24);
    for (int i = 0; i < 3; ++i) {
        // A line of long figures (a huge engine's joules) is set smaller until it fits the page.
        int pixels = 15;
        while (pixels > 9 && QFontMetricsF(PlotFont(pixels)).horizontalAdvance(lines[i]) > row.width())
            --pixels;
        p.setFont(PlotFont(pixels));
        p.drawText(row.translated(0, 26 * i), Qt::AlignLeft | Qt::AlignVCenter, lines[i]);
    }
    p.end();
    return image;
}
