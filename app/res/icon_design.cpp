// The icon's design in paths on a 32-unit grid, the grid of the 32-pixel icon it follows: the
// rotor's three apices and bulging flanks, its light and shaded edges and the two rings. Scaled to
// the size asked for; only QPainter calls, so a raster image and an SVG get the same drawing.
#include "app/res/icon_design.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cmath>

namespace {
constexpr double kGrid = 32.0;
const QPointF kTop(16.0, 2.5), kLeft(2.5, 28.5), kRight(29.5, 28.5);
const QPointF kCentre(16.0, 18.0);
constexpr double kOpenRadius = 3.9, kInnerRing = 4.8, kOuterRing = 7.2;
const QColor kFace(192, 192, 192), kLight(255, 255, 255), kShade(128, 128, 128), kBlack(0, 0, 0);

// A flank from one apex to the next, bulging outwards by `bulge` grid units at its middle.
void Flank(QPainterPath& path, QPointF from, QPointF to, double bulge)
{
    const QPointF middle = (from + to) / 2.0;
    const QPointF along = to - from;
    QPointF outwards(-along.y(), along.x());  // the way round is anticlockwise on the screen
    outwards /= std::hypot(outwards.x(), outwards.y());
    path.quadTo(middle + outwards * (2.0 * bulge), to);
}

QPainterPath Rotor()
{
    QPainterPath path(kTop);
    Flank(path, kTop, kLeft, 2.8);
    Flank(path, kLeft, kRight, 1.2);
    Flank(path, kRight, kTop, 2.8);
    path.closeSubpath();
    QPainterPath open;
    open.addEllipse(kCentre, kOpenRadius, kOpenRadius);
    return path.subtracted(open);
}
}  // namespace

void PaintIconDesign(QPainter& painter, double size)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.scale(size / kGrid, size / kGrid);
    const QPainterPath rotor = Rotor();
    painter.fillPath(rotor, kFace);
    // Lit from the upper left: the left flank light, the others shaded, inside the outline.
    painter.save();
    painter.setClipPath(rotor);
    QPainterPath left(kTop);
    Flank(left, kTop, kLeft, 2.8);
    painter.strokePath(left.translated(1.2, 0.4), QPen(kLight, 1.6));
    QPainterPath others(kLeft);
    Flank(others, kLeft, kRight, 1.2);
    Flank(others, kRight, kTop, 2.8);
    painter.strokePath(others.translated(-0.8, -0.9), QPen(kShade, 1.6));
    painter.restore();
    // The rings around the open centre: a shaded one, then a black one at the opening.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kShade, 1.5));
    painter.drawEllipse(kCentre, kOuterRing, kOuterRing);
    painter.setPen(QPen(kBlack, 1.4));
    painter.drawEllipse(kCentre, kInnerRing, kInnerRing);
    painter.strokePath(rotor, QPen(kBlack, 1.0));
    painter.restore();
}
