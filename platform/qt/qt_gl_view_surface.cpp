// The GL view widget: the pixel format and context over QOpenGLWidget's own context, and its
// paint and resize entry points.
#include "platform/qt/qt_gl_view_surface.h"

#include <QOpenGLContext>

QtGLViewSurface::QtGLViewSurface(CWnd& view) : QtViewWidget<QOpenGLWidget>(view)
{
    setUpdateBehavior(QOpenGLWidget::NoPartialUpdate);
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
    if (format != 1 || m_pixelFormat != 0 || context() != nullptr)
        return FALSE;  // set once, before the widget has a context
    setFormat(m_chosen);
    m_pixelFormat = format;
    return TRUE;
}

bool QtGLViewSurface::CreateContext()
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

BOOL QtGLViewSurface::MakeCurrent(bool current)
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

void QtGLViewSurface::DeleteContext()
{
    // The widget owns its context; once deleted here the view never makes it current again.
    if (QOpenGLContext::currentContext() == context() && context())
        doneCurrent();
    m_contextLive = false;
}

BOOL QtGLViewSurface::SwapBuffers()
{
    // The widget shows its framebuffer when the paint returns: there is nothing to swap now,
    // and what is drawn after (the overlay) lands over the picture.
    return Painting() && m_contextLive ? TRUE : FALSE;
}

bool QtGLViewSurface::HandOverQtContext()
{
    QOpenGLContext* ctx = context();
    if (ctx == nullptr || QOpenGLContext::currentContext() != ctx)
        return false;
    doneCurrent();
    return true;
}

void QtGLViewSurface::paintGL()
{
    // The synchronous paint inside a resize is dropped: the view's WM_SIZE invalidates, and that
    // paint follows at once.
    if (!m_inResize)
        PaintMessage();
}

void QtGLViewSurface::resizeGL(int w, int h)
{
    SizeMessage(w, h);
}

void QtGLViewSurface::resizeEvent(QResizeEvent* event)
{
    m_inResize = true;
    QOpenGLWidget::resizeEvent(event);
    m_inResize = false;
}
