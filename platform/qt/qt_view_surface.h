// The view's window on Qt, whichever window carries it: paints, resizes, keys, mouse moves, the
// wheel and timer ticks become the view's messages here, once for the GL surface and the plain
// one (the translation itself is key_mapping's). What differs (the window class, its GL answers,
// its paint, resize and present) stays in the derived one.
#pragma once

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include "platform/backend.h"
#include "platform/wgl.h"

class CWnd;

class QtViewSurface : public GLSurface {
public:
    // The widget that shows the view in the frame (the surface itself, or the GL window's
    // container).
    virtual QWidget& Widget() = 0;
    // An invalidation: one paint soon for all that came before it.
    virtual void RequestPaint() { Widget().update(); }
    // A paint at once.
    virtual void PaintNow() { Widget().repaint(); }
    // Where the overlay paints during a paint, and what it painted there.
    virtual QPaintDevice* OverlayDevice() { return &Widget(); }
    virtual void OverlayDrawn(const QRect&) {}

    // From now on the widget delivers the view's messages; first its size, if it has one yet.
    void Attach();
    void Detach() { m_view = nullptr; }
    bool Painting() const { return m_painting; }
    // Sends a message to the view (the widget may be gone when it returns).
    void Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

protected:
    explicit QtViewSurface(CWnd& view) : m_view(&view) {}

    // The widget's events as messages.
    void PaintMessage();
    void SizeMessage(int width, int height);
    void KeyMessage(const QKeyEvent& event);
    void MouseMoveMessage(const QMouseEvent& event);
    void WheelMessage(const QWheelEvent& event);

    // Whether the widget's size is settled already; otherwise a resize event brings it later.
    virtual bool HasSize() const = 0;

private:
    CWnd* m_view;
    bool m_attached = false;
    bool m_painting = false;
};

// The widget side of a surface that is a widget itself (the plain one).
template <class Base>
class QtViewWidget : public Base, public QtViewSurface {
public:
    explicit QtViewWidget(CWnd& view) : QtViewSurface(view)
    {
        this->setFocusPolicy(Qt::StrongFocus);
        this->setMouseTracking(true);  // moves without a button are messages too
    }
    QWidget& Widget() override { return *this; }

protected:
    void keyPressEvent(QKeyEvent* event) override { KeyMessage(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { MouseMoveMessage(*event); }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }  // no message: a press is not a move
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void wheelEvent(QWheelEvent* event) override
    {
        WheelMessage(*event);
        event->accept();  // the wheel over the view is the view's alone
    }
};
