// The device context of the Qt backend: QPainter's raster engine on an image (the headless
// renderer's overlay) or on what the view's surface offers during a paint (the plain widget, or
// the GL window's overlay image, which it draws into the frame before the swap). The painter starts
// with the first drawing call and ends with the context; it never touches GL.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>
#include <optional>

#include "platform/dc.h"

class QImage;
class QtViewSurface;

class QtPainterDC : public CDC {
public:
    // Paints on `image`, which must outlive the context.
    explicit QtPainterDC(QImage& image);
    // The context of a view: its surface for the wgl calls and, when `canPaint` (only during a
    // paint), a painter on the surface's overlay device, told what it covered at the end.
    QtPainterDC(QtViewSurface& surface, bool canPaint);
    ~QtPainterDC() override;

    COLORREF SetTextColor(COLORREF colour) override;
    COLORREF SetBkColor(COLORREF colour) override;
    int SetROP2(int drawMode) override;
    BOOL TextOut(int x, int y, const char* text, int count) override;
    BOOL Polygon(const POINT* points, int count) override;
    GLSurface* GetGLSurface() override { return m_surface; }

    // The context's font: the same on every device, so a window and an image show the same text.
    static QFont DefaultFont();

private:
    QPainter* Painter();

    QPaintDevice* m_device = nullptr;  // null: drawing calls draw nothing
    QtViewSurface* m_view = nullptr;   // set: a view's context
    GLSurface* m_surface = nullptr;
    std::optional<QPainter> m_painter;
    QRect m_drawn;  // what the drawing calls covered
    COLORREF m_text = RGB(0, 0, 0);
    COLORREF m_bk = RGB(255, 255, 255);
    int m_rop2 = R2_COPYPEN;
};
