// The view's surface on the Qt backend under a display, run twice: on a display with GL and with
// Qt's GL integration switched off (QT_XCB_GL_INTEGRATION=none). Either way the view gets the
// same messages (size, paint, keys, mouse moves, wheel turns, timer ticks) and paints its overlay
// through the paint device context; only with GL do the pixel-format and context calls succeed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <GL/gl.h>

#include "platform/create_context.h"
#include "platform/frame_wnd.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/view.h"
#include "platform/wgl.h"

namespace {
void Spin(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Lets the event loop run until `done` holds, for 10 s at most (a sanitizer build is slow).
template <class Done>
bool SpinUntil(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The native GL window inside the frame that shows the view, or nullptr.
QWindow* NestedGLWindow()
{
    for (QWindow* w : QGuiApplication::allWindows())
        if (w->surfaceType() == QSurface::OpenGLSurface && w->parent() != nullptr)
            return w;
    return nullptr;
}

// Whether this run's display offers GL: told by the environment the test was started with.
bool DisplayHasGL() { return qEnvironmentVariable("QT_XCB_GL_INTEGRATION") != QStringLiteral("none"); }

// The current context's back buffer all `colour`.
void ClearTo(QRgb colour)
{
    glClearColor(static_cast<float>(qRed(colour)) / 255.0f, static_cast<float>(qGreen(colour)) / 255.0f,
                 static_cast<float>(qBlue(colour)) / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

constexpr COLORREF kTextColour = RGB(255, 255, 0);
constexpr COLORREF kCellColour = RGB(255, 0, 0);

// A view that makes a context as the engine view does and writes down every message it gets.
class SurfaceView : public CView {
public:
    static const CRuntimeClass classSurfaceView;
    static inline SurfaceView* last = nullptr;

    int chosenFormat = -1;
    BOOL formatSet = -1;
    HGLRC context = nullptr;
    bool currentAtCreation = false;
    std::vector<bool> currentAtPaint;  // a context current while drawing
    std::vector<BOOL> swapped, textOut;
    std::vector<std::string> log;  // size, key, move and timer messages in arrival order
    int cx = -1, cy = -1;
    QRgb paintColour = 0;              // what a paint clears the back buffer to, when not 0
    bool drawsNothing = false;         // a paint that leaves the picture as it is (a still engine's)
    std::function<void()> afterPaint;  // once, first thing after the next paint

    // The context outside a paint, as the engine view's resize uses it: the back buffer cleared
    // to `colour`, no swap.
    void ClearWithoutSwap(QRgb colour)
    {
        CClientDC dc(this);
        wglMakeCurrent(dc.m_hDC, context);
        ClearTo(colour);
        wglMakeCurrent(dc.m_hDC, nullptr);
    }

    // With GL: whether the window shows the last frame swapped (a frame may wait for its time).
    bool FrameShown()
    {
        CClientDC dc(this);
        return FrontBufferIntact(dc.m_hDC) == TRUE;
    }

    SurfaceView() { last = this; }
    ~SurfaceView() override
    {
        if (last == this)
            last = nullptr;
    }
    void OnDraw(CDC* pDC) override
    {
        if (drawsNothing)
            return;
        wglMakeCurrent(pDC->m_hDC, context);
        currentAtPaint.push_back(wglGetCurrentContext() != nullptr);
        if (paintColour != 0)
            ClearTo(paintColour);
        swapped.push_back(::SwapBuffers(pDC->m_hDC));
        wglMakeCurrent(pDC->m_hDC, nullptr);
        pDC->SetTextColor(kTextColour);
        pDC->SetBkColor(kCellColour);
        textOut.push_back(pDC->TextOut(10, 10, "1234 rpm", 8));
        if (afterPaint)  // next in the event loop, before any timer
            QMetaObject::invokeMethod(qApp, std::exchange(afterPaint, nullptr), Qt::QueuedConnection);
    }

protected:
    int OnCreate(CREATESTRUCT* cs) override
    {
        if (CView::OnCreate(cs) == -1)
            return -1;
        CClientDC dc(this);
        PIXELFORMATDESCRIPTOR pfd{};
        pfd.nSize = sizeof pfd;
        pfd.nVersion = 1;
        pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
        pfd.iPixelType = PFD_TYPE_RGBA;
        pfd.cColorBits = 24;
        pfd.cDepthBits = 32;
        chosenFormat = ::ChoosePixelFormat(dc.m_hDC, &pfd);
        formatSet = ::SetPixelFormat(dc.m_hDC, chosenFormat, &pfd);
        context = wglCreateContext(dc.m_hDC);
        wglMakeCurrent(dc.m_hDC, context);
        currentAtCreation = wglGetCurrentContext() != nullptr;
        wglMakeCurrent(dc.m_hDC, nullptr);
        return 0;
    }
    void OnDestroy() override
    {
        CView::OnDestroy();
        if (context)
            wglDeleteContext(context);
    }
    void OnSize(UINT nType, int w, int h) override
    {
        CView::OnSize(nType, w, h);
        cx = w;
        cy = h;
        InvalidateRect(nullptr, FALSE);
    }
    void OnKeyDown(UINT nChar, UINT, UINT) override { log.push_back("key " + std::to_string(nChar)); }
    void OnMouseMove(UINT nFlags, POINT p) override
    {
        log.push_back("move " + std::to_string(nFlags) + " " + std::to_string(p.x) + "," + std::to_string(p.y));
    }
    BOOL OnMouseWheel(UINT nFlags, short zDelta, POINT) override
    {
        log.push_back("wheel " + std::to_string(nFlags) + " " + std::to_string(zDelta));
        return TRUE;
    }
    void OnTimer(UINT_PTR id) override { log.push_back("timer " + std::to_string(id)); }
};
const CRuntimeClass SurfaceView::classSurfaceView = {"SurfaceView", 0xFFFF, &CreateObjectOf<SurfaceView>,
                                                     &CView::classCView};

class QtViewSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AfxSetBackend(&backend);
        frame = new CFrameWnd;
        CCreateContext context{RUNTIME_CLASS(SurfaceView), nullptr};
        ASSERT_TRUE(frame->LoadFrame(128, &context));
        view = SurfaceView::last;
        ASSERT_NE(view, nullptr);
        window = dynamic_cast<QtFramePeer&>(*frame->GetPeer()).Window();
        ASSERT_NE(window, nullptr);
        window->resize(400, 300);
        frame->ShowWindow(SW_SHOW);
        widget = window->centralWidget();
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(SpinUntil([this] { return !view->textOut.empty(); })) << "no paint";
    }
    void TearDown() override
    {
        if (frame && frame->IsWindow())
            frame->DestroyWindow();
        Spin(50);
    }
    // What the view shows on the screen now.
    QImage ViewPixels() const
    {
        const QPoint origin = widget->mapTo(window.data(), QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), origin.x(), origin.y(), widget->width(), widget->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QtBackend backend;
    CFrameWnd* frame = nullptr;
    SurfaceView* view = nullptr;
    QPointer<QMainWindow> window;
    QWidget* widget = nullptr;
};
}  // namespace

TEST_F(QtViewSurfaceTest, TheViewGetsAGLWidgetExactlyWhenTheDisplayHasGL)
{
    QWindow* gl = NestedGLWindow();
    ASSERT_EQ(gl != nullptr, DisplayHasGL());
    if (gl) {  // it fills the view's widget, inside the frame
        EXPECT_EQ(gl->size(), widget->size());
        EXPECT_TRUE(gl->isVisible());
    }
}

TEST_F(QtViewSurfaceTest, PixelFormatAndContextCallsSucceedOnlyWithGL)
{
    const bool gl = DisplayHasGL();
    EXPECT_EQ(view->chosenFormat, gl ? 1 : 0);
    EXPECT_EQ(view->formatSet, gl ? TRUE : FALSE);
    EXPECT_EQ(view->context != nullptr, gl);
    EXPECT_EQ(view->currentAtCreation, gl);
    ASSERT_FALSE(view->swapped.empty());
    for (std::size_t i = 0; i < view->swapped.size(); ++i) {
        SCOPED_TRACE("paint " + std::to_string(i + 1));
        EXPECT_EQ(view->currentAtPaint[i], gl);
        EXPECT_EQ(view->swapped[i], gl ? TRUE : FALSE);
    }
    EXPECT_EQ(wglGetCurrentContext(), nullptr);  // nothing stays current between messages
}

TEST_F(QtViewSurfaceTest, TheViewLearnsItsSizeAndFollowsAResize)
{
    EXPECT_EQ(QSize(view->cx, view->cy), widget->size());
    window->resize(520, 410);
    EXPECT_TRUE(SpinUntil([this] { return view->cx > 400 && view->cy > 300; }));
    EXPECT_EQ(QSize(view->cx, view->cy), widget->size());
}

TEST_F(QtViewSurfaceTest, EveryPaintDrawsTheOverlayThroughThePaintContext)
{
    ASSERT_FALSE(view->textOut.empty());
    for (BOOL painted : view->textOut)
        EXPECT_EQ(painted, TRUE);
    const std::size_t before = view->textOut.size();
    view->InvalidateRect(nullptr, FALSE);
    EXPECT_TRUE(SpinUntil([&] { return view->textOut.size() > before; }));
    if (DisplayHasGL()) {
        EXPECT_TRUE(SpinUntil([this] { return view->FrameShown(); }));
    }

    const QImage shown = ViewPixels();
    int cell = 0, text = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const QRgb p = shown.pixel(x, y);
            cell += p == qRgb(255, 0, 0);
            text += p == qRgb(255, 255, 0);
        }
    EXPECT_GT(cell, 200);  // the opaque cell behind the text
    EXPECT_GT(text, 20);
    if (!DisplayHasGL()) {
        // No picture: the background is the colour the GL view clears to.
        EXPECT_EQ(shown.pixel(shown.width() - 5, shown.height() - 5), qRgb(26, 26, 153));
    }
}

TEST_F(QtViewSurfaceTest, APaintsFrameIsShownWholeWhateverComesRightAfterIt)
{
    if (!DisplayHasGL())
        GTEST_SKIP() << "no GL, no picture";
    // A drawn frame may wait for its time to be shown; what comes in the meantime must neither
    // draw into it nor take its overlay away.
    constexpr QRgb kPainted = qRgb(0, 255, 0);
    const struct {
        const char* name;
        std::function<void(SurfaceView&)> after;
    } cases[] = {
        {"the context used outside a paint (a resize's projection)",
         [](SurfaceView& v) { v.ClearWithoutSwap(qRgb(0, 0, 255)); }},
        {"a paint that draws nothing (a still engine's)",
         [](SurfaceView& v) {
             v.drawsNothing = true;
             v.InvalidateRect(nullptr, FALSE);
             v.UpdateWindow();
             v.drawsNothing = false;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bool done = false;
        view->paintColour = kPainted;
        view->afterPaint = [&] {
            c.after(*view);
            done = true;
        };
        view->InvalidateRect(nullptr, FALSE);
        ASSERT_TRUE(SpinUntil([&] { return done && view->FrameShown(); }));
        const QImage shown = ViewPixels();
        EXPECT_EQ(shown.pixel(shown.width() - 5, shown.height() - 5), kPainted);
        int text = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 120; ++x)
                text += shown.pixel(x, y) == qRgb(255, 255, 0);
        EXPECT_GT(text, 20) << "the overlay";
    }
}

TEST_F(QtViewSurfaceTest, KeysMouseMovesWheelTurnsAndTimerTicksBecomeTheViewsMessages)
{
    view->log.clear();
    // Keys reach the view's widget (it has the focus).
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(widget, &up);
    // Shift+5 as a US keyboard sends it (%, on the key numbered 14); Alt+X is the window system's.
    QKeyEvent shifted5(QEvent::KeyPress, Qt::Key_Percent, Qt::ShiftModifier, 14, 0x25, 0, QStringLiteral("%"));
    QApplication::sendEvent(widget, &shifted5);
    QKeyEvent altX(QEvent::KeyPress, Qt::Key_X, Qt::AltModifier, 53, 0x78, 0, QStringLiteral("x"));
    QApplication::sendEvent(widget, &altX);
    // The mouse and the wheel reach whatever covers the view.
    QObject* pointed = NestedGLWindow() ? static_cast<QObject*>(NestedGLWindow()) : widget;
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 40), widget->mapToGlobal(QPointF(30, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pointed, &move);
    QWheelEvent wheel(QPointF(30, 40), widget->mapToGlobal(QPointF(30, 40)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pointed, &wheel);
    EXPECT_TRUE(wheel.isAccepted());  // the view's alone: not passed on to the frame
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(30, 40), widget->mapToGlobal(QPointF(30, 40)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(pointed, &press);  // a press is no message
    EXPECT_TRUE(press.isAccepted());
    view->SetTimer(7, 20, nullptr);
    EXPECT_TRUE(SpinUntil([this] { return view->log.size() >= 5; }));
    view->KillTimer(7);
    Spin(60);  // no tick after the timer is killed

    ASSERT_GE(view->log.size(), 5u);
    EXPECT_EQ(view->log[0], "key " + std::to_string(VK_UP));
    EXPECT_EQ(view->log[1], "key " + std::to_string(0x35));
    EXPECT_EQ(view->log[2], "move " + std::to_string(MK_LBUTTON) + " 30,40");
    EXPECT_EQ(view->log[3], "wheel 0 -120");
    for (std::size_t i = 4; i < view->log.size(); ++i)
        EXPECT_EQ(view->log[i], "timer 7");
}

TEST_F(QtViewSurfaceTest, ClosingTheFrameEndsTheViewsMessages)
{
    view->SetTimer(3, 10, nullptr);
    frame->DestroyWindow();
    frame = nullptr;  // it deleted itself
    Spin(100);        // a tick or a paint after this would reach a deleted view
    EXPECT_EQ(SurfaceView::last, nullptr);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests (the build does it to register them) needs no display.
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
