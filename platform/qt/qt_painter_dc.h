// The device context of the Qt backend: QPainter on an image (the headless renderer's overlay) or
// on the view's widget (the window's overlay; on a GL widget inside the GL state bracket). The
// painter starts with the first drawing call, so GL drawing before it is untouched, and ends with
// the context.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <memory>
#include <optional>

#include "platform/dc.h"

class QImage;
class QOpenGLWidget;
class QWidget;
class GLStateBracket;

class QtPainterDC : public CDC {
public:
    // Paints on `image`, which must outlive the context.
    explicit QtPainterDC(QImage& image);
    // The context of a view: its GL surface for the wgl calls and, when `canPaint`, a painter on
    // the widget (only during a paint), bracketed when the widget is a GL one.
    QtPainterDC(QWidget& widget, GLSurface* surface, bool canPaint);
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

    QPaintDevice* m_device = nullptr;       // null: drawing calls draw nothing
    QOpenGLWidget* m_glWidget = nullptr;    // set: bracket the painter
    GLSurface* m_surface = nullptr;
    std::unique_ptr<GLStateBracket> m_bracket;
    std::optional<QPainter> m_painter;
    COLORREF m_text = RGB(0, 0, 0);
    COLORREF m_bk = RGB(255, 255, 255);
    int m_rop2 = R2_COPYPEN;
};
