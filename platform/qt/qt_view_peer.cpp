// The view's window services on Qt: timers as QTimers, invalidation as update(), device contexts
// as painters on the view's widget.
#include "platform/qt/qt_view_peer.h"

#include <QTimer>

#include "platform/qt/qt_painter_dc.h"
#include "platform/qt/qt_view_surface.h"

// Carries the view's requests to its surface, and timer ticks back to the view as WM_TIMER. Calls
// that need the widget go through Surface() or test m_widget, so once the widget is deleted they
// do nothing, or answer with null or an empty rectangle. Ticks pass through Dispatch, which drops
// them before Created() has attached the surface and after Destroy() has detached it.
QtViewPeer::QtViewPeer(QtViewSurface& surface) : m_widget(&surface.Widget()), m_surface(&surface) {}

QtViewPeer::~QtViewPeer()
{
    for (auto& [id, timer] : m_timers)
        delete timer;
}

void QtViewPeer::Created()
{
    if (QtViewSurface* s = Surface())
        s->Attach();
}

void QtViewPeer::Show(int nCmdShow)
{
    if (m_widget)
        m_widget->setVisible(nCmdShow != SW_HIDE);
}

void QtViewPeer::Update()
{
    if (QtViewSurface* s = Surface())
        s->PaintNow();
}

void QtViewPeer::Invalidate(bool)
{
    if (QtViewSurface* s = Surface())
        s->RequestPaint();  // gathers: one paint for every invalidation before it
}

void QtViewPeer::SetTimer(UINT_PTR id, UINT elapseMs)
{
    // A new id gets a null entry here and its QTimer below; a known id only restarts its timer:
    // SetTimer(1, 100) and then SetTimer(1, 40) leave one timer, ticking every 40 ms.
    QTimer*& timer = m_timers[id];
    if (timer == nullptr) {
        timer = new QTimer;
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [this, id] {
            if (QtViewSurface* s = Surface())
                s->Dispatch(WM_TIMER, id, 0);
        });
    }
    timer->start(static_cast<int>(elapseMs));
}

void QtViewPeer::KillTimer(UINT_PTR id)
{
    if (auto it = m_timers.find(id); it != m_timers.end()) {
        delete it->second;
        m_timers.erase(it);
    }
}

RECT QtViewPeer::GetClientRect() { return m_widget ? RECT{0, 0, m_widget->width(), m_widget->height()} : RECT{}; }

std::unique_ptr<CDC> QtViewPeer::GetDC()
{
    QtViewSurface* s = Surface();
    return s ? std::make_unique<QtPainterDC>(*s, false) : nullptr;
}

std::unique_ptr<CDC> QtViewPeer::BeginPaint()
{
    QtViewSurface* s = Surface();
    // Painting() is true while WM_PAINT is being dispatched, so the context is told whether it was
    // opened inside a paint; GetDC always says false.
    return s ? std::make_unique<QtPainterDC>(*s, s->Painting()) : nullptr;
}

void QtViewPeer::Destroy()
{
    for (auto& [id, timer] : m_timers)
        delete timer;
    // Without this the destructor would delete the same timers again.
    m_timers.clear();
    if (QtViewSurface* s = Surface())
        s->Detach();
}
