// The GL view widget: message delivery, the pixel format and context over QOpenGLWidget's own
// context, timers, and the view's device contexts.
#include "platform/qt/qt_view_surface.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QTimer>

#include "platform/qt/key_mapping.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/wnd.h"

QtViewSurface::QtViewSurface(CWnd& view) : m_view(&view)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);  // moves without a button are messages too
    setUpdateBehavior(QOpenGLWidget::NoPartialUpdate);
}

QSurfaceFormat QtViewSurface::FormatFor(const PIXELFORMATDESCRIPTOR& request)
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior((request.dwFlags & PFD_DOUBLEBUFFER) ? QSurfaceFormat::DoubleBuffer
                                                                : QSurfaceFormat::SingleBuffer);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(request.cAlphaBits);
    // The closest depth the drivers offer to a 32-bit request is 24 bits.
    format.setDepthBufferSize(request.cDepthBits > 24 ? 24 : request.cDepthBits);
    format.setStencilBufferSize(request.cStencilBits);
    return format;
}

int QtViewSurface::ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& request)
{
    const DWORD needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if ((request.dwFlags & needed) != needed || request.iPixelType != PFD_TYPE_RGBA)
        return 0;
    m_chosen = FormatFor(request);
    return 1;
}

BOOL QtViewSurface::SetPixelFormat(int format, const PIXELFORMATDESCRIPTOR&)
{
    if (format != 1 || m_pixelFormat != 0 || context() != nullptr)
        return FALSE;  // set once, before the widget has a context
    setFormat(m_chosen);
    m_pixelFormat = format;
    return TRUE;
}

bool QtViewSurface::CreateContext()
{
    if (m_pixelFormat == 0 || m_contextLive)
        return false;
    // QOpenGLWidget makes its context when its window first shows; the frame is still off the
    // screen, so this shows nothing.
    if (context() == nullptr && !window()->isVisible())
        window()->show();
    QOpenGLContext* ctx = context();
    if (ctx == nullptr || !ctx->isValid() || ctx->format().profile() == QSurfaceFormat::CoreProfile)
        return false;
    m_contextLive = true;
    doneCurrent();
    return true;
}

BOOL QtViewSurface::MakeCurrent(bool current)
{
    if (!current) {
        if (context())
            doneCurrent();
        return TRUE;
    }
    if (!m_contextLive)
        return FALSE;
    makeCurrent();  // also binds the widget's framebuffer
    return QOpenGLContext::currentContext() == context() ? TRUE : FALSE;
}

void QtViewSurface::DeleteContext()
{
    // The widget owns its context; once deleted here the view never makes it current again.
    if (QOpenGLContext::currentContext() == context() && context())
        doneCurrent();
    m_contextLive = false;
}

BOOL QtViewSurface::SwapBuffers()
{
    // The widget shows its framebuffer when the paint returns: there is nothing to swap now,
    // and what is drawn after (the overlay) lands over the picture.
    return m_painting && m_contextLive ? TRUE : FALSE;
}

void QtViewSurface::Attach()
{
    m_attached = true;
    if (context() != nullptr)  // realised already: the view learns its size now
        Dispatch(WM_SIZE, SIZE_RESTORED, MAKELPARAM(width(), height()));
}

void QtViewSurface::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_view || !m_attached)
        return;
    QOpenGLContext* ctx = context();
    const bool qtHadCurrent = ctx && QOpenGLContext::currentContext() == ctx;
    if (qtHadCurrent)
        doneCurrent();
    QPointer<QtViewSurface> self(this);
    m_view->SendMessage(message, wParam, lParam);
    if (self && qtHadCurrent)
        makeCurrent();
}

void QtViewSurface::paintGL()
{
    // The synchronous paint inside a resize is dropped: the view's WM_SIZE invalidates, and that
    // paint follows at once.
    if (m_inResize)
        return;
    m_painting = true;
    Dispatch(WM_PAINT, 0, 0);
    m_painting = false;
}

void QtViewSurface::resizeGL(int w, int h)
{
    Dispatch(WM_SIZE, SIZE_RESTORED, MAKELPARAM(w, h));
}

void QtViewSurface::resizeEvent(QResizeEvent* event)
{
    m_inResize = true;
    QOpenGLWidget::resizeEvent(event);
    m_inResize = false;
}

void QtViewSurface::keyPressEvent(QKeyEvent* event)
{
    const UINT vk = VirtualKeyFromQt(event->key(), event->modifiers());
    // Repeat count 1: an auto-repeat arrives as a message of its own.
    Dispatch(WM_KEYDOWN, vk, 1);
}

void QtViewSurface::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Dispatch(WM_MOUSEMOVE, MouseFlagsFromQt(event->buttons(), event->modifiers()), MAKELPARAM(p.x(), p.y()));
}

void QtViewSurface::mousePressEvent(QMouseEvent* event)
{
    event->accept();  // no message: a press is not a move
}

void QtViewSurface::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

QtViewPeer::~QtViewPeer()
{
    for (auto& [id, timer] : m_timers)
        delete timer;
}

void QtViewPeer::Created()
{
    if (m_surface)
        m_surface->Attach();
}

void QtViewPeer::Show(int nCmdShow)
{
    if (m_surface)
        m_surface->setVisible(nCmdShow != SW_HIDE);
}

void QtViewPeer::Update()
{
    if (m_surface)
        m_surface->repaint();
}

void QtViewPeer::Invalidate(bool)
{
    if (m_surface)
        m_surface->update();  // gathers: one paint for every update before it
}

void QtViewPeer::SetTimer(UINT_PTR id, UINT elapseMs)
{
    QTimer*& timer = m_timers[id];
    if (timer == nullptr) {
        timer = new QTimer;
        timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(timer, &QTimer::timeout, [surface = m_surface, id] {
            if (surface)
                surface->Dispatch(WM_TIMER, id, 0);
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

RECT QtViewPeer::GetClientRect()
{
    return m_surface ? RECT{0, 0, m_surface->width(), m_surface->height()} : RECT{};
}

std::unique_ptr<CDC> QtViewPeer::GetDC()
{
    if (!m_surface)
        return nullptr;
    return std::make_unique<QtPainterDC>(*m_surface, m_surface.data(), false);
}

std::unique_ptr<CDC> QtViewPeer::BeginPaint()
{
    if (!m_surface)
        return nullptr;
    return std::make_unique<QtPainterDC>(*m_surface, m_surface.data(), m_surface->Painting());
}

void QtViewPeer::Destroy()
{
    for (auto& [id, timer] : m_timers)
        delete timer;
    m_timers.clear();
    if (m_surface)
        m_surface->Detach();
}
