// The view's surface where the platform has GL: a native GL window of its own (a QWindow with its
// own QOpenGLContext, 2.1 compatibility for the fixed-function pipeline) inside a window container
// in the frame. A swap is a real buffer swap: the overlay, painted by the raster engine into an
// image, is drawn into the back buffer first, inside the GL state bracket; a frame the ticks ask
// for is swapped at its pace's time (PresentPace), any other at once. Only for a platform that
// can show GL windows; between messages no context is current.
#pragma once

#include <QImage>
#include <QOpenGLContext>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QSurfaceFormat>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <memory>

#include "platform/present_pace.h"
#include "platform/qt/qt_view_surface.h"

class QtGLViewSurface : public QWindow, public QtViewSurface {
public:
    explicit QtGLViewSurface(CWnd& view);
    ~QtGLViewSurface() override;

    QWidget& Widget() override { return *m_container; }
    void RequestPaint() override;
    void PaintNow() override;
    QPaintDevice* OverlayDevice() override;
    void OverlayDrawn(const QRect& area) override { m_overlayArea |= area; }

    // GLSurface
    int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& request) override;
    BOOL SetPixelFormat(int format, const PIXELFORMATDESCRIPTOR& request) override;
    bool CreateContext() override;
    BOOL MakeCurrent(bool current) override;
    void DeleteContext() override;
    BOOL SwapBuffers() override;
    bool FrontBufferIntact() const override { return m_frontIntact; }
    bool ShowsLastFrameAgain() const override { return m_showingAgain; }
    double DevicePixelRatio() const override { return devicePixelRatio(); }

    // The kind of context every view needs: the fixed-function pipeline wants a compatibility
    // profile (2.1 here; a 3.x one would also need DeprecatedFunctions).
    static QSurfaceFormat CompatibilityFormat();
    // The format requested for a pixel-format request: the compatibility format with its buffers.
    static QSurfaceFormat FormatFor(const PIXELFORMATDESCRIPTOR& request);

protected:
    bool event(QEvent* event) override;
    // The container has the view's keyboard focus: its keys are the view's keys.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void exposeEvent(QExposeEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override { ForwardKey(event); }
    void keyReleaseEvent(QKeyEvent* event) override { ForwardKey(event); }
    void mouseMoveEvent(QMouseEvent* event) override { MouseMoveMessage(*event); }
    void wheelEvent(QWheelEvent* event) override
    {
        WheelMessage(*event);
        event->accept();  // the wheel over the view is the view's alone
    }
    void mousePressEvent(QMouseEvent* event) override;
    bool HasSize() const override { return m_sized; }

private:
    using Clock = std::chrono::steady_clock;

    // One paint: the view's message, then (when the view swapped) the overlay and the real swap.
    // `again`: only to show the last frame once more. `paced`: the paint the view's invalidations
    // asked for, whose frame is shown at its pace's time rather than at once.
    void Paint(bool again = false, bool paced = false);
    // One paint soon, for the view's invalidations and the frame to be shown again alike.
    void PostPaint();
    // A key this window got from the window system, to where the frame's window sends its own.
    void ForwardKey(QKeyEvent* event);
    // Whether the frame around the view is on the screen, so that the view can show.
    bool FrameExposed() const;
    // Tells the view a size (or a screen's scale) it has not been told yet; false when it had been.
    bool SyncSize(QSize size);
    // The window's size in device pixels, as the window system has it.
    QSize DeviceSize() const { return size() * devicePixelRatio(); }
    void Present();
    // Presents the frame just drawn at its pace's time after `requested`, the invalidation that
    // asked for it (`requestBefore`: the one before, or no time).
    void PresentInPace(Clock::time_point requested, Clock::time_point requestBefore);
    // Shows the frame drawn and not shown yet, if there is one: before anything else uses the
    // window or its context.
    void PresentHeld();
    void DrawOverlayIntoBackBuffer();

    QPointer<QWidget> m_container;  // owns this window; the frame owns the container
    std::unique_ptr<QOpenGLContext> m_context;
    int m_pixelFormat = 0;
    QSurfaceFormat m_chosen;
    bool m_contextLive = false;
    bool m_sized = false;
    QSize m_sentSize;              // the size the view was last told
    qreal m_sentRatio = 0;         // and the device pixel ratio then
    QSize m_swappedSize;           // the window's device size at the last swap
    QRegion m_grownArea;           // what resizes added that no exposure has reported yet
    bool m_paintPosted = false;    // an update is on its way: later invalidations join it
    bool m_invalid = false;        // the view invalidated since its last paint
    int m_sizesUnpainted = 0;      // size messages that have not had their paint yet
    bool m_resizePainted = false;  // the last paint with a frame step followed a size message
    bool m_showAgain = false;      // the last frame must be shown once more (the driver's size)
    bool m_showingAgain = false;   // the paint in progress is that
    bool m_swapRequested = false;  // the view swapped during this paint
    bool m_frontIntact = false;    // the window shows the last swapped frame, untouched since
    QImage m_overlay;              // device pixels, transparent but for what the overlay painted
    QRect m_overlayArea;           // what the overlay painted this paint, in the window's units

    // When the frame is shown.
    Clock::time_point m_requestedAt;    // the first invalidation the coming paint gathers
    Clock::time_point m_lastRequestAt;  // and the one before
    PresentPace m_pace;
    QTimer m_presentTimer;  // runs while a drawn frame waits for its time (single shot)
};
