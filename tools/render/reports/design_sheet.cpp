// The design sheet. Every shape is the design's own: the running surface from its curve, the
// rotors from its flank, the volumes and lean from its computation; the panels only map them to
// pixels (cross-sections at one scale both ways, z up).
#include "tools/render/reports/design_sheet.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include <QFont>
#include <QLocale>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "analysis/ring_gear.h"
#include "base/angles.h"
#include "tools/render/reports/design_report.h"
#include "tools/render/reports/plot_style.h"

using trochoid::Vec2;

// Near K = 3, where arcsin(3 / K) reaches 90 degrees, a fixed number of decimals would hide how
// far K is above it. For 3.001234 the excess has a logarithm of about -2.9, floored to -3, so 2 +
// 3 = 5 decimals are shown: 3.00123. From an excess of 1 upwards, and at or below 3 where the
// logarithm has no use, the caller's decimals stand.
QString SheetKFigure(double k, int decimals)
{
    const double past = k - 3;  // three significant digits of it
    return PlotFigure(k, past > 0 && past < 1 ? std::max(decimals, 2 - static_cast<int>(std::floor(std::log10(past))))
                                              : decimals);
}

namespace {
// The number of segments per call of Surface, whatever the length of the arc, so short arcs are
// drawn more finely than the whole outline.
constexpr int kSurfaceSteps = 720;
constexpr int kFlankSteps = 90;

const QColor kInk(25, 25, 30);
// A warned figure's row and its note.
const QColor kWarningTint(230, 60, 40, 45);
const QColor kWarningInk(190, 30, 20);
const QColor kWall(214, 216, 224);
const QColor kGrid(0, 0, 0, 38);
const QColor kChamberFill(240, 150, 60, 150);
const QColor kEnvelope(190, 30, 40);
const QColor kFlank(30, 70, 170);
const QColor kApex(200, 40, 40);
// Indexed together with kSheetRotorAngles, so there must be at least as many colours here as
// angles there.
const QColor kRotorColours[] = {QColor(30, 70, 170), QColor(20, 140, 120), QColor(150, 90, 20), QColor(130, 40, 150)};

// A step of 1, 2 or 5 times a power of ten that gives about `ticks` ticks over span.
double NiceStep(double span, int ticks)
{
    // The span must be above zero for the logarithm. The result is the smallest 1, 2 or 5 step not
    // below raw: span 63 in 6 ticks gives raw 10.5 and power 10, 10 is too small, so the step is
    // 20.
    const double raw = span / ticks, power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0})
        if (raw <= m * power)
            return m * power;
    // Reached when raw lies between 5 and 10 times the power: 7 gives 10.
    return 10 * power;
}

// The running surface as a closed path, or the part of it from housing parameter a0 to a1.
QPainterPath Surface(const SheetLayout::Section& s, const trochoid::Trochoid& curve, double a0, double a1, bool closed)
{
    // The parameter is interpolated from a0 to a1, so a1 may be the smaller one and the path then
    // runs backwards, as it does for the apex path in DrawHousing.
    QPainterPath path(s.At(curve.At(a0)));
    for (int i = 1; i <= kSurfaceSteps; ++i)
        path.lineTo(s.At(curve.At(a0 + (a1 - a0) * i / kSurfaceSteps)));
    if (closed)
        path.closeSubpath();
    return path;
}

// Flank k of a profile at a rotor angle, in the housing's frame, from apex k to apex k + 1.
std::vector<Vec2> FlankAt(const RotorDesign& d, Profile profile, int k, double rotorAngle)
{
    // The order of the two turns matters: the flank is first turned by 120 k about the rotor's own
    // centre, and only then does RotorToHousing set the rotor at its angle and off-centre
    // position. Both end points are included, 91 in all.
    std::vector<Vec2> points;
    for (int i = 0; i <= kFlankSteps; ++i) {
        const Vec2 local = trochoid::Rotated(d.FlankPoint(profile, static_cast<double>(i) / kFlankSteps),
                                             Radians(120.0 * k));
        points.push_back(d.Curve().RotorToHousing(local, rotorAngle));
    }
    return points;
}

// Flank k ends at the apex where flank k + 1 begins, so walking the three in order gives one
// unbroken outline. The doubled apex points only add segments of no length.
QPainterPath Rotor(const SheetLayout::Section& s, const RotorDesign& d, double rotorAngle)
{
    QPainterPath path(s.At(d.Curve().RotorToHousing(d.FlankPoint(Profile::Flank, 0), rotorAngle)));
    for (int k = 0; k < 3; ++k)
        for (const Vec2& p : FlankAt(d, Profile::Flank, k, rotorAngle))
            path.lineTo(s.At(p));
    path.closeSubpath();
    return path;
}

QPainterPath Polyline(const SheetLayout::Section& s, const std::vector<Vec2>& points)
{
    // Needs at least one point, since front() of an empty vector is undefined; FlankAt's result
    // always has some.
    QPainterPath path(s.At(points.front()));
    for (const Vec2& p : points)
        path.lineTo(s.At(p));
    return path;
}

// Draws the frame and caption only and leaves its bold font and empty brush set on the painter, so
// the drawing functions that follow choose their own.
void Panel(QPainter& p, const QRectF& box, const char* caption)
{
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    p.setPen(kInk);
    p.setFont(PlotFont(17, true));
    p.drawText(QRectF(box.left() + 12, box.top() + 6, box.width() - 24, 24), Qt::AlignLeft | Qt::AlignVCenter,
               PlotText(caption));
}

// The housing's wall: everything in the frame outside the running surface.
void Wall(QPainter& p, const SheetLayout::Section& s, const trochoid::Trochoid& curve)
{
    // Subtracting the closed surface from the frame leaves just the wall to fill. This has to be
    // the first thing drawn in a section, as rotor and chamber go on top of it, and the outline
    // follows the fill so that its inner half is not covered.
    QPainterPath outside;
    outside.addRect(s.frame);
    p.fillPath(outside.subtracted(Surface(s, curve, 0, 2 * kPi, true)), kWall);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(Surface(s, curve, 0, 2 * kPi, true));
}

// The point given is the left end of a 30-pixel sample line, level with the middle of the text,
// which starts 38 pixels in. DrawHousing counts on that 38 when it places the next entry.
void LegendLine(QPainter& p, QPointF at, const QPen& pen, const QString& text)
{
    p.setPen(pen);
    p.drawLine(at, at + QPointF(30, 0));
    p.setPen(kInk);
    p.drawText(QRectF(at.x() + 38, at.y() - 10, 400, 20), Qt::AlignLeft | Qt::AlignVCenter, text);
}

void DrawHousing(QPainter& p, const SheetLayout& l, const RotorDesign& d)
{
    const SheetLayout::Section& s = l.housing;
    const trochoid::Trochoid& curve = d.Curve();
    // The clip holds for the geometry only. The matching restore comes before the legend, which
    // also drops the pens and brushes set in between.
    p.save();
    p.setClipRect(s.frame);
    Wall(p, s, curve);

    // The axes through the shaft, and the circle the rotor centre runs on.
    p.setPen(QPen(QColor(0, 0, 0, 70), 1, Qt::DashDotLine));
    p.drawLine(s.At({-1.2 * d.MajorSemiAxis(), 0}), s.At({1.2 * d.MajorSemiAxis(), 0}));
    p.drawLine(s.At({0, -1.4 * d.MajorSemiAxis()}), s.At({0, 1.4 * d.MajorSemiAxis()}));
    // The rotor centre circles the shaft at a distance equal to the eccentricity; scaled to
    // pixels, that is the radius of the dashed circle, which the centre dots drawn below lie on.
    const double e = curve.Eccentricity() * s.scale;
    p.setPen(QPen(kInk, 1.2, Qt::DashLine));
    p.drawEllipse(s.At({0, 0}), e, e);

    // The index picks both the angle and its colour; index 0 alone is filled, with a low alpha so
    // that the axes drawn before it still show through.
    for (size_t i = 0; i < std::size(kSheetRotorAngles); ++i) {
        const double rho = kSheetRotorAngles[i];
        // The first rotor filled, the later ones as outlines, so that the picture stays readable.
        QColor fill = kRotorColours[i];
        fill.setAlpha(46);
        p.setBrush(i == 0 ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.setPen(QPen(kRotorColours[i], i == 0 ? 2.2 : 1.2));
        p.drawPath(Rotor(s, d, rho));
        p.setBrush(kRotorColours[i]);
        p.setPen(Qt::NoPen);
        p.drawEllipse(s.At(curve.RotorCentre(rho)), 3.5, 3.5);
    }

    // The first rotor's ring gear: its pitch circle, and (dotted) how far its teeth and rim reach;
    // in the warning's colour when that passes the flank's middle, a rotor the 3-D view refuses.
    const RingGearFit gear = RingGearOf(d);
    // Both gear circles are centred on the first rotor's centre, not the shaft, because the gear
    // is fixed to the rotor and moves with it.
    const QPointF gearCentre = s.At(curve.RotorCentre(kSheetRotorAngles[0]));
    const QColor gearInk = gear.Fits() ? kInk : kWarningInk;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gearInk, gear.Fits() ? 1.2 : 2.0));
    p.drawEllipse(gearCentre, gear.pitchRadius * s.scale, gear.pitchRadius * s.scale);
    p.setPen(QPen(gearInk, gear.Fits() ? 1.0 : 2.0, Qt::DotLine));
    p.drawEllipse(gearCentre, gear.reach * s.scale, gear.reach * s.scale);

    // Apex 0 every 10 degrees of rotor angle over the first sixth of a turn, with its travel.
    p.setPen(Qt::NoPen);
    p.setBrush(kApex);
    for (int rho = 0; rho <= 60; rho += 10)
        p.drawEllipse(s.At(curve.At(trochoid::Trochoid::ApexParameter(0, rho))), 4, 4);
    // The arrowhead takes its direction from the chord between the apex's places at 64 and 72
    // degrees, close enough to the tangent for its size. The two points must differ, since the
    // difference is divided by its own length.
    const QPointF tip = s.At(curve.At(trochoid::Trochoid::ApexParameter(0, 72)));
    const QPointF from = s.At(curve.At(trochoid::Trochoid::ApexParameter(0, 64)));
    const QPointF dir = (tip - from) / std::hypot((tip - from).x(), (tip - from).y());
    const QPointF side(-dir.y(), dir.x());
    // A triangle in pixels, whatever the scale: its point 6 ahead of the tip position, its base 8
    // behind it and 6 to either side.
    p.drawPolygon(QPolygonF{tip + 6 * dir, tip - 8 * dir + 6 * side, tip - 8 * dir - 6 * side});
    p.setPen(QPen(kApex, 2.4));
    p.setBrush(Qt::NoBrush);
    // The stroke stops at 66 degrees, short of the arrow's position at 72, so that the thick line
    // does not run out through the point of the arrowhead.
    p.drawPath(
        Surface(s, curve, trochoid::Trochoid::ApexParameter(0, 0), trochoid::Trochoid::ApexParameter(0, 66), false));

    p.setPen(kInk);
    p.setBrush(kInk);
    p.drawEllipse(s.At({0, 0}), 2.5, 2.5);
    p.restore();

    // Legend along the foot of the panel, and a scale bar.
    p.setFont(PlotFont(14));
    // Entries are set side by side by measured width, so the font has to be chosen before this.
    // Each step is the 38 pixels to the text, the text itself and a gap of 18.
    double x = s.frame.left() + 8;
    const double y = s.frame.bottom() - 14;
    for (size_t i = 0; i < std::size(kSheetRotorAngles); ++i) {
        const QString text = PlotText("ρ = %1°").arg(kSheetRotorAngles[i]);
        LegendLine(p, {x, y}, QPen(kRotorColours[i], i == 0 ? 2.2 : 1.2), text);
        x += 38 + p.fontMetrics().horizontalAdvance(text) + 18;
    }
    LegendLine(p, {x, y}, QPen(kApex, 2.4), PlotText("アペックスの軌跡 / apex path"));
    p.setPen(kInk);
    p.drawText(QRectF(s.frame.left() + 8, s.frame.bottom() - 40, s.frame.width() - 16, 20),
               Qt::AlignLeft | Qt::AlignVCenter,
               PlotText(
                   "ρ: ローター角 / rotor angle;  破線の円: ローター中心の軌跡 / dashed circle: rotor centre's path"));
    // The same ink as the gear's circles, so text and drawing turn to the warning colour together.
    // When the gear does not fit, the text gives the two figures compared instead of explaining
    // the circles.
    p.setPen(gearInk);
    p.drawText(QRectF(s.frame.left() + 8, s.frame.bottom() - 62, s.frame.width() - 16, 20),
               Qt::AlignLeft | Qt::AlignVCenter,
               gear.Fits()
                   ? PlotText("ρ = %1° の円: リングギアのピッチ円 3e と、点線で歯とリム 3.3e / ring gear: pitch circle "
                              "3e, dotted its teeth and rim 3.3e")
                         .arg(kSheetRotorAngles[0])
                   : PlotText("リングギアが収まらない / the ring gear does not fit: 3.3e = %1 > %2, the flank's middle")
                         .arg(gear.reach, 0, 'f', 2)
                         .arg(gear.flankMiddle, 0, 'f', 2));
    // About a sixth of the housing's length, rounded up to a nice step: a major semi-axis of 31.4
    // gives 62.8 / 6, about 10.5, so the bar stands for 20 units. It is drawn leftwards from its
    // right end.
    const double bar = NiceStep(2 * d.MajorSemiAxis(), 6);
    const QPointF barEnd(s.frame.right() - 12, s.frame.top() + 14);
    p.setPen(QPen(kInk, 2));
    p.drawLine(barEnd, barEnd - QPointF(bar * s.scale, 0));
    p.drawText(QRectF(barEnd.x() - 300, barEnd.y() + 3, 300, 20), Qt::AlignRight | Qt::AlignVCenter,
               PlotText("%1 モデル単位 / model units").arg(PlotFigure(bar, 0)));
}

void DrawChamber(QPainter& p, const SheetLayout& l, const RotorDesign& d)
{
    const SheetLayout::Section& s = l.chamber;
    const trochoid::Trochoid& curve = d.Curve();
    // A rotor angle. The caption further down has the matching shaft angle, 810°, typed into its
    // text, so changing this constant does not change the caption.
    const double rho = kFiringDeadCentre;
    const int k = 1;  // chamber 0's flank
    // Chamber 0 runs from apex 1 to apex 2, a third of the housing parameter's turn. Every shape
    // in this panel uses the same k and rho, which is what makes surface and flank meet at the
    // apices.
    const double a0 = trochoid::Trochoid::ApexParameter(k, rho), a1 = a0 + 2 * kPi / 3;
    p.save();
    p.setClipRect(s.frame);
    Wall(p, s, curve);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(205, 212, 232));
    p.drawPath(Rotor(s, d, rho));

    // The outline goes along the running surface from apex 1 to apex 2 and comes back along the
    // flank. FlankAt lists its points from apex 1 to apex 2 as well, so they are taken in reverse;
    // in their own order the outline would cross itself.
    QPainterPath chamber = Surface(s, curve, a0, a1, false);
    const std::vector<Vec2> flank = FlankAt(d, Profile::Flank, k, rho);
    for (auto it = flank.rbegin(); it != flank.rend(); ++it)
        chamber.lineTo(s.At(*it));
    chamber.closeSubpath();
    p.fillPath(chamber, kChamberFill);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kFlank, 2));
    p.drawPath(Polyline(s, flank));
    p.setPen(QPen(kEnvelope, 1.6, Qt::DashLine));
    p.drawPath(Polyline(s, FlankAt(d, Profile::InnerEnvelope, k, rho)));
    p.setPen(QPen(kInk, 2));
    // The surface is drawn again because the chamber's translucent fill covers half of the line,
    // and for 0.3 radians, about 17 degrees, past each apex so that the housing is seen to go on.
    p.drawPath(Surface(s, curve, a0 - 0.3, a1 + 0.3, false));
    p.restore();

    // The parts named where they are: the rotor above its flank, the housing below the waist.
    p.setFont(PlotFont(14));
    p.setPen(kInk);
    // A point halfway from the rotor's centre to the middle of flank 1, which runs from 120 to 240
    // degrees in the rotor's frame and so has its middle at 180.
    const QPointF rotor = s.At(
        curve.RotorToHousing(trochoid::Rotated(Vec2{d.FlankMiddle() / 2, 0}, Radians(180)), rho));
    // The lower limit keeps the name clear of the two caption lines, which end 44 pixels below the
    // frame's top: the text box starts no higher than 50 below it.
    p.drawText(QRectF(rotor.x() - 100, std::max(rotor.y(), s.frame.top() + 60) - 10, 200, 20), Qt::AlignCenter,
               PlotText("ローター / rotor"));
    const QPointF housing = s.At(curve.At(Radians(-90)));
    p.drawText(QRectF(housing.x() - 100, housing.y() + 4, 200, 20), Qt::AlignCenter, PlotText("ハウジング / housing"));

    p.setFont(PlotFont(14));
    const double y = s.frame.bottom() - 14;
    LegendLine(p, {s.frame.left() + 8, y}, QPen(kFlank, 2), PlotText("設計フランク / design flank"));
    LegendLine(p, {s.frame.left() + 250, y}, QPen(kEnvelope, 1.6, Qt::DashLine), PlotText("内包絡線 / inner envelope"));
    p.fillRect(QRectF(s.frame.left() + 500, y - 8, 30, 16), kChamberFill);
    p.setPen(kInk);
    p.drawText(QRectF(s.frame.left() + 538, y - 10, 220, 20), Qt::AlignLeft | Qt::AlignVCenter,
               PlotText("作動室 / chamber"));
    const DesignFigures& f = d.Figures();
    p.drawText(
        QRectF(s.frame.left() + 8, s.frame.top() + 4, s.frame.width() - 16, 20), Qt::AlignLeft | Qt::AlignVCenter,
        PlotText(
            "シャフト角 810°、縦横同縮尺 / shaft angle 810°, one scale both ways;  フランクの逃げ / flank inset %1")
            .arg(PlotFigure(d.Input().flankInset, 3)));
    p.drawText(QRectF(s.frame.left() + 8, s.frame.top() + 24, s.frame.width() - 16, 20),
               Qt::AlignLeft | Qt::AlignVCenter,
               PlotText("容積 / volume %1（リセス / recess %2 を含む）;  内包絡線なら / with the envelope %3")
                   .arg(PlotFigure(f.minVolume, 1), PlotFigure(d.Input().recessVolume, 1),
                        PlotFigure(f.minVolumeEnvelope, 1)));
}

// Axes with a grid: angle ticks every `angleStep`, value ticks by a nice step; titles below and
// beside.
// Values are written divided by `unit` (a power of ten the title names) so that they stay short.
void Axes(QPainter& p, const SheetLayout::Graph& g, double angleStep, const QString& angleTitle,
          const QString& valueTitle, int decimals, double unit = 1)
{
    p.setFont(PlotFont(13));
    // Worked out from the graph's own range, so the ticks follow whatever limits DesignSheetLayout
    // has set.
    const double step = NiceStep(g.high - g.low, 5);
    // A step below 1 (a small lean) needs its decimals, whatever the caller asked for.
    const int shown = std::max(decimals, static_cast<int>(std::ceil(-std::log10(step / unit) - 1e-9)));
    // Starts at the first multiple of the step not below the low end, so zero falls on a tick when
    // the range holds it. The small allowance at the top keeps the last line when repeated
    // addition has drifted slightly past the high end.
    for (double v = std::ceil(g.low / step) * step; v <= g.high + 1e-9 * step; v += step) {
        p.setPen(QPen(kGrid, 1));
        p.drawLine(g.At(0, v), g.At(g.angleSpan, v));
        p.setPen(kInk);
        const QPointF left = g.At(0, v);
        p.drawText(QRectF(left.x() - 66, left.y() - 9, 60, 18), Qt::AlignRight | Qt::AlignVCenter,
                   PlotNumber(v / unit, shown));
    }
    for (double a = 0; a <= g.angleSpan + 1e-9; a += angleStep) {
        const QPointF bottom = g.At(a, g.low);
        p.setPen(QPen(kGrid, 1));
        p.drawLine(g.At(a, g.high), bottom);
        p.setPen(kInk);
        p.drawText(QRectF(bottom.x() - 30, bottom.y() + 4, 60, 18), Qt::AlignCenter, QString::number(a));
    }
    p.setPen(QPen(kInk, 1.2));
    p.drawRect(g.frame);
    p.setFont(PlotFont(14));
    p.drawText(QRectF(g.frame.left(), g.frame.bottom() + 22, g.frame.width(), 20), Qt::AlignCenter, angleTitle);
    // Turned by -90 degrees, the text reads upwards. The rectangle is given in the turned frame,
    // so its width runs along the graph's height, with 40 pixels to spare at each end for a long
    // title.
    p.save();
    p.translate(g.frame.left() - 70, g.frame.center().y());
    p.rotate(-90);
    p.setFont(PlotFont(13));
    p.drawText(QRectF(-g.frame.height() / 2 - 40, -10, g.frame.height() + 80, 20), Qt::AlignCenter, valueTitle);
    p.restore();
}

void DrawLean(QPainter& p, const SheetLayout& l, const RotorDesign& d)
{
    const SheetLayout::Graph& g = l.lean;
    const DesignFigures& f = d.Figures();
    Axes(p, g, 45, PlotText("ローター角 [度] / rotor angle [degrees]"), PlotText("傾き [度] / lean [degrees]"), 0);
    p.save();
    p.setClipRect(g.frame);
    p.setPen(QPen(kEnvelope, 1.2, Qt::DashLine));
    // The formula gives the size of the lean, and the lean goes to both sides, so its limit is
    // drawn above and below zero.
    for (double sign : {1.0, -1.0})
        p.drawLine(g.At(0, sign * f.sealLeanFormula), g.At(360, sign * f.sealLeanFormula));
    QPainterPath path(g.At(0, d.Curve().SealLean(0)));
    // Half-degree steps, twice as fine as the report's table, from 0 to 360.
    for (int i = 1; i <= 720; ++i)
        path.lineTo(g.At(i * 0.5, d.Curve().SealLean(i * 0.5)));
    p.setPen(QPen(kInk, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(kApex);
    // The lean is read again at each angle because it has a sign: dots at a negative extreme
    // belong on the lower dashed line, which sealLeanMax alone could not tell.
    for (double rho : f.sealLeanMaxAt)
        p.drawEllipse(g.At(rho, d.Curve().SealLean(rho)), 4.5, 4.5);
    p.restore();

    p.setFont(PlotFont(14));
    p.setPen(kInk);
    QString at;
    for (double rho : f.sealLeanMaxAt)
        at += (at.isEmpty() ? "" : ", ") + PlotNumber(rho, 2) + PlotText("°");
    p.drawText(QRectF(g.frame.left() + 8, g.frame.top() + 4, g.frame.width() - 16, 20),
               Qt::AlignLeft | Qt::AlignVCenter,
               PlotText("最大 / largest %1°  (arcsin(3e/R) = %2°, 破線 / dashed)")
                   .arg(PlotFigure(f.sealLeanMax, 4), PlotFigure(f.sealLeanFormula, 4)));
    p.drawText(QRectF(g.frame.left() + 8, g.frame.bottom() - 24, g.frame.width() - 16, 20),
               Qt::AlignLeft | Qt::AlignVCenter, PlotText("ローター角 / at rotor angles %1").arg(at));
}

void DrawVolume(QPainter& p, const SheetLayout& l, const RotorDesign& d)
{
    const SheetLayout::Graph& g = l.volume;
    const DesignFigures& f = d.Figures();
    // Volume ticks of at most four digits: above that in thousands, millions, ... of units³, below
    // one in thousandths, millionths, ...
    const int thousands = g.high >= 1e5 || g.high < 1 ? static_cast<int>(std::floor(std::log10(g.high) / 3)) : 0;
    const QString factor = thousands == 0 ? QString() : PlotText("10^%1 ").arg(3 * thousands);
    // The divisor handed to Axes must be the same power of ten as the one named in the title, or
    // the ticks would be misread.
    Axes(p, g, 90, PlotText("シャフト角 [度] / shaft angle [degrees]"),
         PlotText("容積 / volume [") + factor + PlotText("単位³ / units³]"), thousands == 0 ? 0 : 1,
         std::pow(10.0, 3 * thousands));
    p.save();
    p.setClipRect(g.frame);
    // Both curves have one value per shaft degree, so a single index serves for the two paths.
    const std::vector<double> curve = DesignVolumeCurve(d, 0), inner = DesignVolumeCurve(d, 0, Profile::InnerEnvelope);
    QPainterPath flank(g.At(0, curve.front())), envelope(g.At(0, inner.front()));
    for (int shaft = 1; shaft <= kCycleShaftDegrees; ++shaft) {
        flank.lineTo(g.At(shaft, curve[shaft]));
        envelope.lineTo(g.At(shaft, inner[shaft]));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kEnvelope, 1.6, Qt::DashLine));
    p.drawPath(envelope);
    p.setPen(QPen(kFlank, 2.4));
    p.drawPath(flank);
    p.restore();

    // The dead centres along the top, above the curves, and the key below them.
    p.setFont(PlotFont(14));
    const double labels = g.frame.top() + 4;
    const DeadCentres dc = DesignDeadCentres(d, curve);
    // The centres are held by reference into dc, which therefore has to outlive this table.
    const struct {
        const DeadCentre& centre;
        const char* label;
    } marks[] = {{dc.overlapTop, "上死点・オーバーラップ / overlap TDC"},
                 {dc.intakeBottom, "下死点 / BDC"},
                 {dc.firingTop, "上死点・点火 / firing TDC"},
                 {dc.expansionBottom, "下死点 / BDC"}};
    // The kind is told by volume: with a smallest volume of 100 and a displacement of 600, a
    // centre holding less than 400 counts as a top one.
    for (const auto& m : marks) {
        // The bottom dead centres along the top, the top ones on a row below; one at the cycle's
        // start is marked at its end too.
        const bool top = m.centre.volume < f.minVolume + 0.5 * f.displacement;
        // Each centre is tried at its angle and a full cycle later. One at 0 is marked at 0 and at
        // 1080; one at 270 would come again at 1350, which is past the graph and skipped.
        for (double shaft :
             {static_cast<double>(m.centre.shaftAngle), m.centre.shaftAngle + 1.0 * kCycleShaftDegrees}) {
            if (shaft > kCycleShaftDegrees)
                continue;
            const double x = g.At(shaft, 0).x();
            // A label centred on either edge of the graph would stick out of it, so within a
            // degree of the start it begins just right of the edge, and at the end it finishes
            // just left of it.
            const bool first = shaft<1, last = shaft> kCycleShaftDegrees - 1;
            const Qt::Alignment align = first ? Qt::AlignLeft : last ? Qt::AlignRight : Qt::AlignHCenter;
            const QRectF box(first  ? x + 6
                             : last ? x - 126
                                    : x - 120,
                             labels + (top ? 20 : 0), first || last ? 120 : 240, 20);
            p.setPen(kInk);
            p.drawText(box, static_cast<int>(align | Qt::AlignVCenter), PlotText(m.label));
        }
    }
    // The two labels above take 20 pixels a row, 40 in all; this offset and the next place the key
    // under them.
    LegendLine(p, {g.At(100, 0).x(), labels + 52}, QPen(kFlank, 2.4),
               PlotText("設計フランクとリセス / design flank and recess"));
    LegendLine(p, {g.At(100, 0).x(), labels + 72}, QPen(kEnvelope, 1.6, Qt::DashLine),
               PlotText("内包絡線 / inner envelope"));
    // Only one of the two top dead centres gets the dot. They hold the same volume, so the overlap
    // one serves to show the smallest.
    const QPointF lowest = g.At(dc.overlapTop.shaftAngle, dc.overlapTop.volume);
    p.setPen(Qt::NoPen);
    p.setBrush(kFlank);
    p.drawEllipse(lowest, 4, 4);
    p.setPen(kInk);
    p.drawText(QRectF(lowest.x() + 64, lowest.y() - 16, 260, 20), Qt::AlignLeft | Qt::AlignVCenter,
               PlotText("最小 / smallest %1").arg(PlotFigure(f.minVolume, 1)));
}

// Figures of one dimension, with a scale also in its unit: "27.400, 4.000 (104.9, 15.3 mm)".
QString Figures(std::initializer_list<double> values, int decimals, Dimension dimension, const OptionalScale& scale)
{
    // Two lists are built side by side, the second only with a scale, so that the unit is written
    // once after all the converted values.
    QString model, scaled;
    for (double v : values) {
        model += (model.isEmpty() ? "" : ", ") + PlotFigure(v, decimals);
        if (scale)
            scaled += (scaled.isEmpty() ? "" : ", ") + PlotFigure(scale->Convert(dimension, v), decimals);
    }
    return scale ? model + " (" + scaled + " " + PlotText(ScaledUnit(dimension)) + ")" : model;
}

void DrawFigures(QPainter& p, const SheetLayout& l, const RotorDesign& d, const OptionalScale& scale)
{
    const DesignInput& in = d.Input();
    const DesignFigures& f = d.Figures();
    const Dimension length = Dimension::Length, volume = Dimension::Volume;
    // The order counts: the notes below name rows by index, 1 for K, 9 for the compression ratio
    // and 10 for the seal lean. Thirteen rows of 22 pixels end 324 below the panel's top, and the
    // line on units starts at 334, so there is no room for a fourteenth.
    const struct Row {
        const char* label;
        QString value;
    } rows[] = {
        {"創成半径・偏心量・幅 / R, e, B", Figures({in.generatingRadius, in.eccentricity, in.width}, 3, length, scale)},
        {"トロコイド定数 K = R/e / trochoid constant", SheetKFigure(d.Curve().K(), 4)},
        {"長軸・短軸の半径 / major, minor semi-axis",
         Figures({d.MajorSemiAxis(), d.MinorSemiAxis()}, 3, length, scale)},
        {"内包絡線・フランクの中央 / envelope's, flank's middle",
         Figures({d.EnvelopeMiddle(), d.FlankMiddle()}, 3, length, scale)},
        {"行程容積（積分） / displacement (integrated)", Figures({f.displacement}, 2, volume, scale)},
        {"3√3·e·R·B", Figures({f.formulaDisplacement}, 2, volume, scale)},
        {"最大・最小容積 / largest, smallest volume", Figures({f.maxVolume, f.minVolume}, 1, volume, scale)},
        {"リセス容積 / recess volume", Figures({in.recessVolume}, 1, volume, scale)},
        {"圧縮比（内包絡線、理論最大） / compression, envelope", PlotFigure(f.compressionRatioEnvelope, 3)},
        {"圧縮比（フランクとリセス） / compression, flank and recess", PlotFigure(f.compressionRatio, 3)},
        {"シール傾きの最大 / largest seal lean", PlotFigure(f.sealLeanMax, 4) + PlotText("°")},
        {"arcsin(3e/R)", PlotFigure(f.sealLeanFormula, 4) + PlotText("°")},
        {"総排気量（2ローター） / engine displacement (2 rotors)", Figures({2 * f.displacement}, 1, volume, scale)},
    };
    // The rows a warning names: its figure's row, tinted, with the limit passed and where it comes from
    // between the label and the value.
    struct Note {
        size_t row;
        QString text;
    };
    std::vector<Note> notes;
    // The names compared are those DesignWarnings gives its figures. A warning with another name
    // adds no note and leaves the sheet as it was.
    for (const DesignWarning& w : WarningsOf(d)) {
        if (w.figure == "k")
            notes.push_back({1, PlotText("注意：量産は約 6〜8 / production: 6–8")});
        else if (w.figure == "seal_lean_max")
            notes.push_back({10, PlotText("注意：30° 超 / above 30°")});
        else if (w.figure == "compression_ratio")
            notes.push_back({9, PlotText("注意：約 7〜12 の外 / outside 7–12")});
    }
    p.setFont(PlotFont(15));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const QRectF line = l.FigureRow(static_cast<int>(i));
        // Finds the first note for this row; a tint then takes the place of the striping on even
        // rows.
        const auto note = std::find_if(notes.begin(), notes.end(), [i](const Note& n) { return n.row == i; });
        if (note != notes.end())
            p.fillRect(line, kWarningTint);
        else if (i % 2 == 0)
            p.fillRect(line, QColor(0, 0, 0, 12));
        p.setPen(kInk);
        p.drawText(line.adjusted(6, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, PlotText(rows[i].label));
        p.drawText(line.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, rows[i].value);
        if (note != notes.end()) {
            p.setFont(PlotFont(13, true));
            p.setPen(kWarningInk);
            // Measured in the value's own font, 15, because the painter is already set to the
            // smaller bold one. The 22 pixels are the value's margin of 6 and a gap of 16, which
            // puts the note just left of the value.
            const double valueWidth = QFontMetricsF(PlotFont(15)).horizontalAdvance(rows[i].value);
            p.drawText(line.adjusted(0, 0, -valueWidth - 22, 0), Qt::AlignRight | Qt::AlignVCenter, note->text);
            // Back to the table's font, or the rows after a warned one would be drawn small and
            // bold.
            p.setFont(PlotFont(15));
        }
    }
    p.setFont(PlotFont(13));
    QString units = PlotText("モデル単位 / model units; 容積はその3乗 / volumes in their cubes");
    // One arg call fills both places, since Qt replaces every occurrence of the lowest-numbered
    // marker.
    if (scale)
        units += PlotText("; 1 単位 = %1 mm / 1 unit = %1 mm").arg(PlotFigure(scale->MillimetresPerUnit(), 3));
    p.drawText(QRectF(l.figures.left() + 14, l.figures.bottom() - 24, l.figures.width() - 28, 20),
               Qt::AlignLeft | Qt::AlignVCenter, units);
    if (!notes.empty()) {
        p.setPen(kWarningInk);
        p.drawText(QRectF(l.figures.left() + 14, l.figures.top() + 8, l.figures.width() - 28, 24),
                   Qt::AlignRight | Qt::AlignVCenter,
                   PlotText("限界の出所はレポートの warnings / limits: see the report"));
    }
}

// The bounding box of points.
QRectF Bounds(const std::vector<Vec2>& points)
{
    // Starts from the first point, so the list must not be empty. The rectangle is in model units
    // with z in the place of y; its top is therefore the smallest z.
    double y0 = points.front().y, y1 = y0, z0 = points.front().z, z1 = z0;
    for (const Vec2& q : points) {
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
        z0 = std::min(z0, q.z);
        z1 = std::max(z1, q.z);
    }
    return QRectF(y0, z0, y1 - y0, z1 - z0);
}

SheetLayout::Section Fit(const QRectF& frame, const std::vector<Vec2>& points, double margin)
{
    // The smaller of the two ratios is used both ways, which keeps the shape undistorted and
    // inside the frame. Points 60 by 50 in a frame of 760 by 460 with margin 1.06 allow 11.9 and
    // 8.7 pixels a unit, so 8.7 is taken. The points must have some width and height.
    const QRectF b = Bounds(points);
    SheetLayout::Section s;
    s.frame = frame;
    s.middle = {b.center().x(), b.center().y()};
    s.centre = frame.center();
    s.scale = std::min(frame.width() / (b.width() * margin), frame.height() / (b.height() * margin));
    return s;
}
}  // namespace

QPointF SheetLayout::Section::At(Vec2 p) const
{
    // The figure's middle lands on the pixel centre. The vertical term is subtracted because pixel
    // rows count downwards while z points up.
    return {centre.x() + scale * (p.y - middle.y), centre.y() - scale * (p.z - middle.z)};
}

QRectF SheetLayout::FigureRow(int i) const
{
    constexpr double kTop = 38, kRowHeight = 22;
    return {figures.left() + 14, figures.top() + kTop + i * kRowHeight, figures.width() - 28, kRowHeight};
}

QPointF SheetLayout::Graph::At(double angle, double value) const
{
    // Values outside low to high are not held back but land outside the frame, so curves are drawn
    // under a clip. High and low must differ, as their difference divides.
    return {frame.left() + frame.width() * angle / angleSpan,
            frame.bottom() - frame.height() * (value - low) / (high - low)};
}

SheetLayout DesignSheetLayout(const RotorDesign& d)
{
    SheetLayout l;
    l.title = QRectF(0, 8, kSheetWidth, 44);

    std::vector<Vec2> surface;
    for (int i = 0; i < kSurfaceSteps; ++i)
        surface.push_back(d.Curve().At(2 * kPi * i / kSurfaceSteps));
    // Room below the housing for the legend.
    const QRectF housingBox(20, 60, 780, 560);
    // The shape is fitted to a box with room for caption and legend, then the frame is widened to
    // the whole panel. Scale and centre stay as fitted; the wider frame is what clips the drawing
    // and places the texts, so these two steps cannot be swapped.
    l.housing = Fit(housingBox.adjusted(10, 36, -10, -64), surface, 1.06);
    l.housing.frame = housingBox.adjusted(1, 34, -1, -1);

    // Only the chamber's own outline, flank and running surface between the two apices, sets the
    // scale, so it fills the panel and the rest of the rotor is cut off by the frame.
    std::vector<Vec2> chamber = FlankAt(d, Profile::Flank, 1, kFiringDeadCentre);
    const double a0 = trochoid::Trochoid::ApexParameter(1, kFiringDeadCentre);
    for (int i = 0; i <= 60; ++i)
        chamber.push_back(d.Curve().At(a0 + 2 * kPi / 3 * i / 60));
    // The panel rectangles here are written out again in DrawDesignSheet for the frames and
    // captions; moving a panel means changing both, except for the figures table, whose rectangle
    // is shared.
    const QRectF chamberBox(820, 60, 760, 290);
    l.chamber = Fit(chamberBox.adjusted(10, 80, -10, -34), chamber, 1.08);
    l.chamber.frame = chamberBox.adjusted(1, 34, -1, -1);

    const DesignFigures& f = d.Figures();
    // The panel less its margins: 84 on the left for tick values and the upright title, 38 above
    // for the caption, 20 on the right, and 46 below for the angles and their title.
    l.lean.frame = QRectF(820 + 84, 362 + 38, 760 - 84 - 20, 298 - 38 - 46);
    l.lean.angleSpan = 360;
    // The range is rounded out to whole steps and made symmetric about zero. A largest lean of 26
    // gives 62.4 / 5, so a step of 20; 1.25 times 26 is 32.5, rounded up to 40, and the graph runs
    // from -40 to 40.
    const double leanStep = NiceStep(2.4 * f.sealLeanMax, 5);
    l.lean.high = std::ceil(1.25 * f.sealLeanMax / leanStep) * leanStep;
    l.lean.low = -l.lean.high;

    l.volume.frame = QRectF(820 + 84, 672 + 38, 760 - 84 - 20, 318 - 38 - 46);
    l.volume.angleSpan = kCycleShaftDegrees;
    // A largest volume of 700 gives a step of 200, and 1.6 times 700 is 1120, rounded up to 1200,
    // so the curve's peak stays below about 60 percent of the height.
    const double volumeStep = NiceStep(f.maxVolume, 5);
    l.volume.high = std::ceil(f.maxVolume * 1.6 / volumeStep) * volumeStep;  // room above for the labels
    l.volume.low = 0;

    l.figures = QRectF(20, 632, 780, 358);
    return l;
}

QImage DrawDesignSheet(const RotorDesign& d, const OptionalScale& scale)
{
    const SheetLayout l = DesignSheetLayout(d);
    QImage image(kSheetWidth, kSheetHeight, QImage::Format_RGB32);
    // A new QImage has undefined contents, so the fill has to come before any drawing.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    const DesignInput& in = d.Input();
    p.setPen(kInk);
    p.setFont(PlotFont(24, true));
    p.drawText(l.title, Qt::AlignCenter,
               PlotText("トロコイド設計図 / Trochoid design sheet:  R %1, e %2, B %3  (K = %4)")
                   .arg(PlotFigure(in.generatingRadius, 3), PlotFigure(in.eccentricity, 3), PlotFigure(in.width, 3),
                        SheetKFigure(d.Curve().K(), 3)));

    // Each frame and caption goes down before its contents, which are drawn over it. The painter
    // functions share one layout, so texts and shapes agree on where things are.
    Panel(p, QRectF(20, 60, 780, 560), "ハウジングとローター / Housing and rotor");
    DrawHousing(p, l, d);
    Panel(p, QRectF(820, 60, 760, 290), "点火側上死点の作動室 / Chamber at the firing dead centre");
    DrawChamber(p, l, d);
    Panel(p, QRectF(820, 362, 760, 298), "アペックスシールの傾き / Apex seal's lean against the housing normal");
    DrawLean(p, l, d);
    Panel(p, QRectF(820, 672, 760, 318), "第1室の容積（1サイクル） / First chamber's volume over a cycle");
    DrawVolume(p, l, d);
    Panel(p, l.figures, "諸元 / Figures");
    DrawFigures(p, l, d, scale);
    // The painter is ended before the image is returned, as it must not still be active on it when
    // the image is handed over.
    p.end();
    return image;
}
