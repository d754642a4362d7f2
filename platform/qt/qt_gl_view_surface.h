// The view's surface where the platform has GL: a QOpenGLWidget whose context (2.1 compatibility,
// so fixed-function GL works) is the view's rendering context. Between messages no context is
// current; Qt's own expectation is restored around each message. Only for a platform with GL.
#pragma once

#include <QOpenGLWidget>
#include <QSurfaceFormat>

#include "platform/qt/qt_view_surface.h"

class QtGLViewSurface : public QtViewWidget<QOpenGLWidget> {
public:
    explicit QtGLViewSurface(CWnd& view);

    // GLSurface
    int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& request) override;
    BOOL SetPixelFormat(int format, const PIXELFORMATDESCRIPTOR& request) override;
    bool CreateContext() override;
    BOOL MakeCurrent(bool current) override;
    void DeleteContext() override;
    BOOL SwapBuffers() override;

    // The kind of context every view needs: the fixed-function pipeline wants a compatibility
    // profile (2.1 here; a 3.x one would also need DeprecatedFunctions).
    static QSurfaceFormat CompatibilityFormat();
    // The format requested for a pixel-format request: the compatibility format with its buffers.
    static QSurfaceFormat FormatFor(const PIXELFORMATDESCRIPTOR& request);

protected:
    void paintGL() override;
    void resizeGL(int w, int h) override;
    void resizeEvent(QResizeEvent* event) override;
    bool HasSize() const override { return context() != nullptr; }  // realised: resizeGL has run
    bool HandOverQtContext() override;
    void TakeBackQtContext() override { makeCurrent(); }

private:
    bool m_inResize = false;
    int m_pixelFormat = 0;
    QSurfaceFormat m_chosen;
    bool m_contextLive = false;
};
