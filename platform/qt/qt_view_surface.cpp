// Message delivery of the view's widget, shared by both surfaces: the view hears of the widget
// only once it is attached, and nothing here survives the widget being deleted by a message.
#include "platform/qt/qt_view_surface.h"

#include <QPointer>

#include "platform/qt/key_mapping.h"
#include "platform/wnd.h"

void QtViewSurface::Attach()
{
    m_attached = true;
    if (HasSize())
        Dispatch(WM_SIZE, SIZE_RESTORED, MAKELPARAM(Widget().width(), Widget().height()));
}

void QtViewSurface::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_view || !m_attached)
        return;
    m_view->SendMessage(message, wParam, lParam);
}

void QtViewSurface::PaintMessage()
{
    QPointer<QWidget> alive(&Widget());
    m_painting = true;
    Dispatch(WM_PAINT, 0, 0);
    if (alive)
        m_painting = false;
}

void QtViewSurface::SizeMessage(int width, int height) { Dispatch(WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height)); }

void QtViewSurface::KeyMessage(const QKeyEvent& event)
{
    const KeyDownMessage key = KeyDownMessageOf(event);
    // Repeat count 1: an auto-repeat arrives as a message of its own.
    Dispatch(key.message, key.vk, 1);
}

void QtViewSurface::WheelMessage(const QWheelEvent& event)
{
    const MouseWheelMessage wheel = MouseWheelMessageOf(event);
    if (wheel.delta != 0)
        Dispatch(WM_MOUSEWHEEL, wheel.wParam, wheel.lParam);
}

void QtViewSurface::MouseMoveMessage(const QMouseEvent& event)
{
    const QPoint p = event.position().toPoint();
    Dispatch(WM_MOUSEMOVE, MouseFlagsFromQt(event.buttons(), event.modifiers()), MAKELPARAM(p.x(), p.y()));
}
