// The view widget without GL: its background, and its paint and resize entry points.
#include "platform/qt/qt_plain_view_surface.h"

#include <QPalette>
#include <QResizeEvent>

namespace {
// What the GL view clears to (0.1, 0.1, 0.6), as its 8-bit framebuffer holds it: without GL the
// view looks like a scene with nothing in it, and the overlay stands on the usual background.
const QColor kBackground(26, 26, 153);
}  // namespace

QtPlainViewSurface::QtPlainViewSurface(CWnd& view) : QtViewWidget<QWidget>(view)
{
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    // Every paint starts from the background: nothing swaps a picture over the last overlay.
    setAutoFillBackground(true);
}

void QtPlainViewSurface::paintEvent(QPaintEvent*) { PaintMessage(); }

void QtPlainViewSurface::resizeEvent(QResizeEvent* event)
{
    SizeMessage(event->size().width(), event->size().height());
}
