// The view's window on Qt: a QOpenGLWidget that is the frame's central widget. It turns paints,
// resizes, keys, mouse moves and timer ticks into the view's messages, and it is the GL surface
// of the view's device contexts (a 2.1 compatibility context, so fixed-function GL works).
// Between messages no context is current; Qt's own expectation is restored around each handler.
#pragma once

#include <QOpenGLWidget>
#include <QPointer>
#include <QSurfaceFormat>
#include <map>
#include <memory>

#include "platform/backend.h"
#include "platform/wgl.h"

class CWnd;
class QTimer;

class QtViewSurface : public QOpenGLWidget, public GLSurface {
public:
    explicit QtViewSurface(CWnd& view);

    // From now on the widget delivers the view's messages; first its size.
    void Attach();
    void Detach() { m_view = nullptr; }
    bool Painting() const { return m_painting; }
    // Sends a message with no context current, then gives Qt its context back.
    void Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

    // GLSurface
    int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& request) override;
    BOOL SetPixelFormat(int format, const PIXELFORMATDESCRIPTOR& request) override;
    bool CreateContext() override;
    BOOL MakeCurrent(bool current) override;
    void DeleteContext() override;
    BOOL SwapBuffers() override;

    // The format requested for a pixel-format request: the fixed-function pipeline needs a
    // compatibility profile (2.1 here; a 3.x one would also need DeprecatedFunctions).
    static QSurfaceFormat FormatFor(const PIXELFORMATDESCRIPTOR& request);

protected:
    void paintGL() override;
    void resizeGL(int w, int h) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CWnd* m_view;
    bool m_attached = false;
    bool m_inResize = false;
    bool m_painting = false;
    int m_pixelFormat = 0;
    QSurfaceFormat m_chosen;
    bool m_contextLive = false;
};

class QtViewPeer : public WindowPeer {
public:
    explicit QtViewPeer(QtViewSurface* surface) : m_surface(surface) {}
    ~QtViewPeer() override;

    void Created() override;
    void SetCaption(const std::string&) override {}
    void Show(int nCmdShow) override;
    void Update() override;
    void Invalidate(bool erase) override;
    void SetTimer(UINT_PTR id, UINT elapseMs) override;
    void KillTimer(UINT_PTR id) override;
    RECT GetClientRect() override;
    std::unique_ptr<CDC> GetDC() override;
    std::unique_ptr<CDC> BeginPaint() override;
    void SetAccelerators(std::span<const AcceleratorKey>) override {}
    void Destroy() override;

private:
    QPointer<QtViewSurface> m_surface;
    std::map<UINT_PTR, QTimer*> m_timers;
};
