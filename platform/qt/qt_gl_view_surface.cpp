// The GL view window: its pixel format and context, the gathering of invalidations into one
// paint, exposure and resizing, and the presentation of a frame (overlay into the back buffer,
// then the swap; a tick's frame at its pace's time, shown first whenever anything else comes).
#include "platform/qt/qt_gl_view_surface.h"

#include <QApplication>
#include <QCoreApplication>
#include <QExposeEvent>
#include <QRegion>
#include <QResizeEvent>
#include <QWidget>
#include <algorithm>

#include <GL/gl.h>

#include "platform/qt/gl_state_bracket.h"

namespace {
using WindowPos2i = void (*)(GLint, GLint);

// A fresh image for the overlay: transparent, so only what the overlay paints covers the scene.
// It has the window's device pixels and ratio: the overlay paints in the window's units and keeps
// its size beside the frame's menus on a scaled screen.
QImage TransparentImage(QSize deviceSize, qreal ratio)
{
    QImage image(deviceSize.expandedTo(QSize(1, 1)), QImage::Format_RGBA8888_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}
// The area an exposure reports: Qt 6 keeps it only for widgets, behind a deprecation, though the
// window systems still send it.
QRegion ExposedRegion(const QExposeEvent& event)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    return event.region();
#pragma GCC diagnostic pop
}
}  // namespace

QtGLViewSurface::QtGLViewSurface(CWnd& view) : QtViewSurface(view)
{
    setSurfaceType(QWindow::OpenGLSurface);
    // The keyboard stays with the container, a widget of the frame's like any other: the frame's
    // accelerators, menus and key handling see the view's keys as they always have.
    setFlag(Qt::WindowDoesNotAcceptFocus, true);
    m_container = QWidget::createWindowContainer(this);
    m_container->setFocusPolicy(Qt::StrongFocus);
    m_container->setMinimumSize(1, 1);
    m_container->installEventFilter(this);
    m_presentTimer.setSingleShot(true);
    m_presentTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_presentTimer, &QTimer::timeout, this, [this] { Present(); });
}

QtGLViewSurface::~QtGLViewSurface()
{
    if (m_context && QOpenGLContext::currentContext() == m_context.get())
        m_context->doneCurrent();
}

QSurfaceFormat QtGLViewSurface::CompatibilityFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setVersion(2, 1);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    return format;
}

QSurfaceFormat QtGLViewSurface::FormatFor(const PIXELFORMATDESCRIPTOR& request)
{
    QSurfaceFormat format = CompatibilityFormat();
    format.setSwapBehavior((request.dwFlags & PFD_DOUBLEBUFFER) ? QSurfaceFormat::DoubleBuffer
                                                                : QSurfaceFormat::SingleBuffer);
    format.setSwapInterval(0);  // the frame timer sets the pace, not the display
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(request.cAlphaBits);
    // The closest depth the drivers offer to a 32-bit request is 24 bits.
    format.setDepthBufferSize(request.cDepthBits > 24 ? 24 : request.cDepthBits);
    format.setStencilBufferSize(request.cStencilBits);
    return format;
}

int QtGLViewSurface::ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& request)
{
    const DWORD needed = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL;
    if ((request.dwFlags & needed) != needed || request.iPixelType != PFD_TYPE_RGBA)
        return 0;
    m_chosen = FormatFor(request);
    return 1;
}

BOOL QtGLViewSurface::SetPixelFormat(int format, const PIXELFORMATDESCRIPTOR&)
{
    if (format != 1 || m_pixelFormat != 0 || handle() != nullptr)
        return FALSE;  // set once, before the window exists on the display
    setFormat(m_chosen);
    m_pixelFormat = format;
    return TRUE;
}

bool QtGLViewSurface::CreateContext()
{
    if (m_pixelFormat == 0 || m_contextLive)
        return false;
    // The native window, unmapped until the frame shows, made at the container's size and as a
    // child of the frame's window from the start.
    QWidget* frame = m_container->window();
    frame->winId();
    if (parent() == nullptr && frame->windowHandle() != nullptr)
        setParent(frame->windowHandle());
    setGeometry(QRect(QPoint(0, 0), m_container->size().expandedTo(QSize(1, 1))));
    create();
    if (handle() == nullptr)
        return false;
    auto context = std::make_unique<QOpenGLContext>();
    context->setFormat(requestedFormat());
    if (!context->create() || context->format().profile() == QSurfaceFormat::CoreProfile)
        return false;
    if (!context->makeCurrent(this))
        return false;
    context->doneCurrent();
    m_context = std::move(context);
    m_contextLive = true;
    return true;
}

BOOL QtGLViewSurface::MakeCurrent(bool current)
{
    if (!current) {
        if (m_context && QOpenGLContext::currentContext() == m_context.get())
            m_context->doneCurrent();
        return TRUE;
    }
    if (!m_contextLive)
        return FALSE;
    PresentHeld();  // the held frame is in the back buffer the view is about to use
    return m_context->makeCurrent(this) ? TRUE : FALSE;
}

void QtGLViewSurface::DeleteContext()
{
    if (m_context && QOpenGLContext::currentContext() == m_context.get())
        m_context->doneCurrent();
    m_presentTimer.stop();  // a frame held goes with its context
    m_swapRequested = false;
    m_context.reset();
    m_contextLive = false;
    m_frontIntact = false;
}

BOOL QtGLViewSurface::SwapBuffers()
{
    // The swap itself waits for the end of the paint: the overlay comes after it in the view's
    // paint and must be in the back buffer before the buffers change places.
    if (!Painting() || !m_contextLive)
        return FALSE;
    m_swapRequested = true;
    return TRUE;
}

QPaintDevice* QtGLViewSurface::OverlayDevice()
{
    const QSize deviceSize = DeviceSize().expandedTo(QSize(1, 1));
    if (m_overlay.size() != deviceSize || m_overlay.devicePixelRatio() != devicePixelRatio())
        m_overlay = TransparentImage(deviceSize, devicePixelRatio());
    return &m_overlay;
}

void QtGLViewSurface::RequestPaint()
{
    if (!m_invalid) {
        m_lastRequestAt = m_requestedAt;
        m_requestedAt = Clock::now();
    }
    m_invalid = true;
    PostPaint();
}

void QtGLViewSurface::PostPaint()
{
    // Posted rather than requestUpdate's 5 ms timer: the paint follows the tick at once, and
    // every invalidation before it joins the one posted.
    if (m_paintPosted)
        return;
    m_paintPosted = true;
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void QtGLViewSurface::PaintNow()
{
    Paint();  // Paint asks the frame whether it is on the screen (see there)
}

bool QtGLViewSurface::event(QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest) {
        // A paint since the post (an exposure) has already validated the window and shown a
        // frame at its size: as with a window system's own paint message, nothing is left to do.
        m_paintPosted = false;
        if (m_invalid)
            Paint(false, true);
        else if (m_showAgain)
            Paint(true);
        return true;
    }
    return QWindow::event(event);
}

bool QtGLViewSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_container && event->type() == QEvent::KeyPress) {
        KeyMessage(*static_cast<QKeyEvent*>(event));
        return true;
    }
    if (watched == m_container && event->type() == QEvent::FocusIn)
        return true;  // the container would hand the focus on to this window, which takes none
    return QWindow::eventFilter(watched, event);
}

void QtGLViewSurface::ForwardKey(QKeyEvent* event)
{
    // A compositor may give this window the keyboard itself (weston does after a click in it),
    // although it takes no focus: its keys then go where the frame's window sends its own, to an
    // open menu or panel, else to the focus widget, the container, whose keys are the view's.
    QWindow* frame = m_container ? m_container->window()->windowHandle() : nullptr;
    if (frame == nullptr) {
        if (event->type() == QEvent::KeyPress)
            KeyMessage(*event);
        return;
    }
    QCoreApplication::sendEvent(frame, event);
}

void QtGLViewSurface::exposeEvent(QExposeEvent* event)
{
    PresentHeld();
    if (!isExposed()) {
        // On Wayland this window loses its exposure when the compositor sends no frame callback
        // for its last frame within 100 ms, and it may not have shown that frame at all: weston
        // schedules no repaint for a subsurface that got its first buffer before it was on an
        // output, until the surface around it commits. A paint of the container commits the
        // frame's surface; the callback that follows exposes this window again, and that
        // exposure paints the view.
        if (m_container && FrameExposed())
            m_container->update();
        return;
    }
    // The part a resize added is reported exposed after the resize's own paint, which drew it:
    // a second paint would be a second frame step for one resize.
    const QRegion exposed = ExposedRegion(*event);
    if (!exposed.isEmpty() && (exposed - m_grownArea).isEmpty()) {
        m_grownArea -= exposed;
        return;
    }
    m_frontIntact = false;  // whatever covered the window took the picture with it
    // After a resize's paint the window system may expose more than the area the resize added
    // (all of it, or the parts of a later resize in a burst), reported only after that paint had
    // drawn it: the last frame is shown again, without a frame step of its own. With a paint due
    // (an invalidation since), the exposure is that paint, as invalidations gather into one.
    Paint(m_resizePainted && !m_invalid);
}

void QtGLViewSurface::resizeEvent(QResizeEvent* event)
{
    PresentHeld();
    m_frontIntact = false;
    // A size a paint has told the view already (it drew at it): the window system's resize came
    // after that paint, and the last frame is shown once more, without a step of its own.
    if (!SyncSize(event->size())) {
        m_showAgain = true;
        PostPaint();
    }
}

bool QtGLViewSurface::SyncSize(QSize size)
{
    m_sized = true;
    if (size == m_sentSize && devicePixelRatio() == m_sentRatio)
        return false;
    // What this size adds joins what earlier ones added and no exposure has reported yet (in a
    // burst of resizes the exposures come late), as far as it is still inside the window.
    if (m_sentSize.isValid())
        m_grownArea = (m_grownArea | (QRegion(QRect(QPoint(0, 0), size)) - QRect(QPoint(0, 0), m_sentSize))) &
                      QRect(QPoint(0, 0), size);
    m_sentSize = size;
    m_sentRatio = devicePixelRatio();
    m_frontIntact = false;
    ++m_sizesUnpainted;
    SizeMessage(size.width(), size.height());
    return true;
}

void QtGLViewSurface::mousePressEvent(QMouseEvent* event)
{
    // No message (a press is not a move); a click gives the view the keyboard. With a popup open
    // (a menu, the toolbar's overflow panel) it only closes the popup, as a click elsewhere in the
    // frame does: where no pointer grab sends it to the popup (Wayland), the click lands here.
    event->accept();
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        return;
    }
    if (m_container)
        m_container->setFocus(Qt::MouseFocusReason);
}

void QtGLViewSurface::Paint(bool again, bool paced)
{
    PresentHeld();
    if (!FrameExposed())
        return;
    // A new geometry is this window's at once, its resize event comes later: the view learns the
    // size the frame will be drawn at before it draws. Each size message takes one paint with a
    // frame step: this one takes the first not yet painted, and one told here gets the next.
    m_invalid = false;
    const bool forResize = !again && m_sizesUnpainted > 0;
    if (forResize)
        --m_sizesUnpainted;
    SyncSize(size());
    if (!again)
        m_resizePainted = forResize;
    m_showAgain = false;
    m_swapRequested = false;
    m_overlayArea = QRect();
    const Clock::time_point requested = m_requestedAt, previous = m_lastRequestAt;
    QPointer<QWidget> alive(m_container);
    m_showingAgain = again;
    PaintMessage();
    if (!alive)
        return;
    m_showingAgain = false;
    if (m_swapRequested && paced && !forResize)
        PresentInPace(requested, previous);
    else if (m_swapRequested)
        Present();
    // Size messages that came together (a burst of resizes) take a paint each.
    if (m_sizesUnpainted > 0)
        RequestPaint();
}

bool QtGLViewSurface::FrameExposed() const
{
    // Nothing shows before the frame around the view is on the screen (the window system may map
    // this window first); the next tick paints. This window's own exposure is not asked: nested
    // in the frame on Wayland it never reports one, and it shows whenever the frame does.
    const QWindow* frame = m_container ? m_container->window()->windowHandle() : nullptr;
    return frame != nullptr && frame->isExposed();
}

void QtGLViewSurface::PresentInPace(Clock::time_point requested, Clock::time_point requestBefore)
{
    // Shown a steady time after the invalidation (the tick) that asked for it rather than as soon
    // as drawn: a frame drawn a little slower than those before comes at the same point of its
    // period, and the drawing's variations stay off the screen.
    const auto since = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration_cast<PresentPace::Duration>(to - from);
    };
    const Clock::time_point now = Clock::now();
    const PresentPace::Duration period = requestBefore == Clock::time_point{} ? PresentPace::Duration::zero()
                                                                              : since(requestBefore, requested);
    const PresentPace::Duration due = m_pace.Due(since(requested, now), period);
    const auto wait = std::chrono::round<std::chrono::milliseconds>(due - since(requested, now));
    if (wait <= std::chrono::milliseconds::zero()) {
        Present();
        return;
    }
    m_frontIntact = false;  // the window shows the frame before until the timer presents this one
    m_presentTimer.start(wait);
}

void QtGLViewSurface::PresentHeld()
{
    if (m_presentTimer.isActive())
        Present();
}

void QtGLViewSurface::Present()
{
    m_presentTimer.stop();
    m_swapRequested = false;
    if (!m_contextLive || !m_context->makeCurrent(this))
        return;
    if (!m_overlayArea.isEmpty())
        DrawOverlayIntoBackBuffer();
    m_context->swapBuffers(this);
    m_context->doneCurrent();
    // The driver may learn a new window size only at a swap, so the first frame after a resize
    // can come out at the old size: the window shows a whole frame after two swaps at one size.
    // The second follows at once and shows the same frame again: the resize has had its paint.
    m_frontIntact = DeviceSize() == m_swappedSize;
    m_swappedSize = DeviceSize();
    if (!m_frontIntact) {
        m_showAgain = true;
        PostPaint();
    }
}

void QtGLViewSurface::DrawOverlayIntoBackBuffer()
{
    // The painted area in device pixels: at a fractional ratio the raster engine may fill a pixel
    // beyond the scaled edges, and a pixel more of the transparent image changes nothing.
    const qreal ratio = m_overlay.devicePixelRatio();
    QRect area = m_overlayArea;
    if (ratio != 1.0) {
        const QRectF scaled(area.x() * ratio, area.y() * ratio, area.width() * ratio, area.height() * ratio);
        area = scaled.toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    area &= m_overlay.rect();
    m_overlayArea = QRect();
    if (area.isEmpty())
        return;
    auto windowPos = reinterpret_cast<WindowPos2i>(m_context->getProcAddress("glWindowPos2i"));
    if (windowPos != nullptr) {
        // The image's pixels as they are: no depth, light, texture or blending, only the
        // overlay's opaque pixels (the rest of the image is transparent) pass the alpha test.
        GLStateBracket bracket(*m_context, *this);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_LIGHTING);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glDisable(GL_FOG);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.0f);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, m_overlay.width());
        glPixelStorei(GL_UNPACK_SKIP_PIXELS, area.x());
        glPixelStorei(GL_UNPACK_SKIP_ROWS, area.y());
        glPixelZoom(1.0f, -1.0f);  // image rows run down, the framebuffer's up
        windowPos(area.x(), m_overlay.height() - area.y());
        glDrawPixels(area.width(), area.height(), GL_RGBA, GL_UNSIGNED_BYTE, m_overlay.constBits());
    }
    // Transparent again for the next paint.
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::fill_n(reinterpret_cast<quint32*>(m_overlay.scanLine(y)) + area.x(), area.width(), 0u);
}
