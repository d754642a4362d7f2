// QPainter under the device-context operations: opaque text cells at their top-left corner, and
// polygons with the black pen and white brush under the raster operations the program uses.
#include "platform/qt/qt_painter_dc.h"

#include <QFontMetrics>
#include <QImage>
#include <QPolygon>
#include <utility>

#include "platform/qt/qt_view_surface.h"

namespace {
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
}  // namespace

QFont QtPainterDC::DefaultFont()
{
    // A plain, unsmoothed 16-pixel face: the look of a window system's default font, and the same
    // pixels on an image and on the window.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(16);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

QtPainterDC::QtPainterDC(QImage& image) : m_device(&image) {}

QtPainterDC::QtPainterDC(QtViewSurface& surface, bool canPaint)
    : m_device(canPaint ? surface.OverlayDevice() : nullptr), m_view(&surface), m_surface(&surface)
{}

QtPainterDC::~QtPainterDC()
{
    if (m_painter)
        m_painter->end();
    if (m_view && !m_drawn.isEmpty())
        m_view->OverlayDrawn(m_drawn);
}

QPainter* QtPainterDC::Painter()
{
    if (m_device == nullptr)
        return nullptr;
    if (!m_painter) {
        m_painter.emplace();
        if (!m_painter->begin(m_device)) {
            m_painter.reset();
            m_device = nullptr;
            return nullptr;
        }
        m_painter->setFont(DefaultFont());
        m_painter->setRenderHint(QPainter::Antialiasing, false);
        m_painter->setRenderHint(QPainter::TextAntialiasing, false);
    }
    return &*m_painter;
}

COLORREF QtPainterDC::SetTextColor(COLORREF colour) { return std::exchange(m_text, colour); }

COLORREF QtPainterDC::SetBkColor(COLORREF colour) { return std::exchange(m_bk, colour); }

int QtPainterDC::SetROP2(int drawMode) { return std::exchange(m_rop2, drawMode); }

BOOL QtPainterDC::TextOut(int x, int y, const char* text, int count)
{
    QPainter* p = Painter();
    if (p == nullptr || text == nullptr || count < 0)
        return FALSE;
    const QString s = QString::fromUtf8(text, count);
    const QFontMetrics metrics(p->font());
    // Opaque background: the whole cell, advance by line height, in the background colour.
    const QRect cell(x, y, metrics.horizontalAdvance(s), metrics.height());
    p->fillRect(cell, ToQColor(m_bk));
    m_drawn |= cell;
    p->setPen(ToQColor(m_text));
    p->drawText(QPoint(x, y + metrics.ascent()), s);
    return TRUE;
}

BOOL QtPainterDC::Polygon(const POINT* points, int count)
{
    QPainter* p = Painter();
    if (p == nullptr || points == nullptr || count < 2)
        return FALSE;
    QColor pen(0, 0, 0);
    QColor brush(255, 255, 255);
    switch (m_rop2) {
    case R2_NOP: return TRUE;
    case R2_WHITE: pen = brush = QColor(255, 255, 255); break;
    case R2_BLACK: pen = brush = QColor(0, 0, 0); break;
    default: break;  // copy-pen and the modes the program never sets: pen and brush as they are
    }
    QPolygon polygon;
    for (int i = 0; i < count; ++i)
        polygon << QPoint(points[i].x, points[i].y);
    p->setPen(QPen(pen, 0));
    p->setBrush(brush);
    p->drawPolygon(polygon);
    m_drawn |= polygon.boundingRect().adjusted(-1, -1, 1, 1);  // the outline may reach a pixel beyond
    return TRUE;
}
