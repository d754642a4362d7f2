// The real window under a display, read back from the screen: the overlay shows exactly the
// pixels the raster engine paints on an image for the same state and size (as the headless
// renderer draws it), and a still engine's window looks the same whether its paints were skipped,
// drawn afresh or uncovered, and shows its whole frame after a resize.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/app_resources.h"
#include "app/velkor2_view.h"
#include "engine/command_ids.h"
#include "overlay/speed_overlay.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/qt/qt_painter_dc.h"
#include "platform/wgl.h"
#include "platform/win_app.h"
#include "tests/support/atlas_file.h"
#include "tests/support/view_app.h"

namespace {
// Lets the event loop run until `done` holds, for 15 s at most (a sanitizer build is slow).
bool SpinUntil(const std::function<bool()>& done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The engine view, counting its paints, whether the window still showed its last frame, the
// paints that take a frame step (all but those that show the last frame again) and its resizes.
class CountingView : public CVelkor2View {
public:
    static const CRuntimeClass classCountingView;
    static inline CountingView* last = nullptr;
    int paints = 0;
    int keptPaints = 0;  // paints that found the last frame still on the screen
    int steppingPaints = 0;
    int sizes = 0;
    CountingView() { last = this; }
    ~CountingView() override
    {
        if (last == this)
            last = nullptr;
    }
    void OnDraw(CDC* pDC) override
    {
        keptPaints += FrontBufferIntact(pDC->m_hDC) ? 1 : 0;
        steppingPaints += ShowsLastFrameAgain(pDC->m_hDC) ? 0 : 1;
        CVelkor2View::OnDraw(pDC);
        ++paints;
    }
    void OnSize(UINT nType, int cx, int cy) override
    {
        CVelkor2View::OnSize(nType, cx, cy);
        ++sizes;
        size = QSize(cx, cy);
    }
    QSize size;  // the last size the view was told
    // No more ticks: only the window's own paints from here on.
    void StopTicks() { KillTimer(1); }
    // Whether the window shows its last frame whole at its size.
    bool Settled()
    {
        CClientDC dc(this);
        return FrontBufferIntact(dc.m_hDC) == TRUE;
    }
};
const CRuntimeClass CountingView::classCountingView = {"CountingView", 0xFFFF, &CreateObjectOf<CountingView>,
                                                       &CVelkor2View::classCVelkor2View};

class WindowPicture : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        scratch = std::filesystem::temp_directory_path() / ("velkor-picture-" + std::to_string(::getpid()));
        std::filesystem::create_directories(scratch);
        std::filesystem::current_path(scratch);
        ASSERT_TRUE(WriteUniformAtlas("image.dat", '\x30'));
    }
    static void TearDownTestSuite()
    {
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::filesystem::remove_all(scratch);
    }
    void SetUp() override
    {
        AfxSetResourceProvider(&AppResources());
        app = std::make_unique<ViewApp>(RUNTIME_CLASS(CountingView));
        char name[] = "window_picture_test";
        char* argv[] = {name, nullptr};
        AfxWinInit(backend, 1, argv);
        ASSERT_TRUE(app->InitInstance());
        view = CountingView::last;
        ASSERT_NE(view, nullptr);
        window = dynamic_cast<QtFramePeer&>(*app->m_pMainWnd->GetPeer()).Window();
        ASSERT_TRUE(SpinUntil([this] { return view->paints >= 2 && window->isVisible(); }));
    }
    void TearDown() override
    {
        if (app && app->m_pMainWnd)
            app->m_pMainWnd->DestroyWindow();
        SpinUntil([] { return CountingView::last == nullptr; });
        app.reset();
    }
    // Lets `n` more paints come, and the window show the last frame drawn (a tick's frame waits
    // for its time).
    void Paints(int n)
    {
        const int target = view->paints + n;
        ASSERT_TRUE(SpinUntil([&] { return view->paints >= target; }));
        ASSERT_TRUE(SpinUntil([this] { return view->Settled(); }));
    }
    // The view's pixels on the screen now.
    QImage Shown() const
    {
        QWidget* widget = window->centralWidget();
        const QPoint origin = widget->mapTo(window, QPoint(0, 0));
        return window->screen()
            ->grabWindow(window->winId(), origin.x(), origin.y(), widget->width(), widget->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    static inline std::filesystem::path scratch;
    QtBackend backend;
    std::unique_ptr<ViewApp> app;
    CountingView* view = nullptr;
    QMainWindow* window = nullptr;
};

// The overlay of `state` as the raster engine paints it on an image of `size` over `background`.
QImage OverlayOn(const ViewState& state, QSize size, QColor background)
{
    auto vs = std::make_unique<ViewState>();
    CopyFrameState(*vs, state);
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    QtPainterDC dc(image);
    DrawSpeedOverlay(*vs, &dc);
    return image;
}
}  // namespace

TEST_F(WindowPicture, TheOverlayIsThePixelsTheRasterEnginePaints)
{
    const struct {
        const char* name;
        std::function<void(ViewState&)> set;
        // clang-format off
    } cases[] = {
        {"tachometer at rest", [](ViewState& vs) { vs.m_accelMode = 1; vs.m_speed = 0.0f; }},
        {"tachometer at idle, highlighted", [](ViewState& vs) { vs.m_accelMode = 1; vs.m_speed = 6.0f; vs.m_gaugeHighlight = 1; }},
        {"tachometer at idle", [](ViewState& vs) { vs.m_accelMode = 1; vs.m_speed = 6.4f; }},
        {"speed text with the angles", [](ViewState& vs) { vs.m_showAngles = 1; vs.m_rotorAngle = 123.0f; }},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(view->State());
        Paints(3);
        const QImage shown = Shown();
        // Where the overlay paints, it paints the same over black and over white: those pixels
        // are the overlay's, and the window must show exactly them.
        const QImage onBlack = OverlayOn(view->State(), shown.size(), Qt::black);
        const QImage onWhite = OverlayOn(view->State(), shown.size(), Qt::white);
        int overlayPixels = 0, differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (onBlack.pixel(x, y) != onWhite.pixel(x, y))
                    continue;
                ++overlayPixels;
                differing += shown.pixel(x, y) != onBlack.pixel(x, y);
            }
        EXPECT_GT(overlayPixels, 200);
        EXPECT_EQ(differing, 0);
        view->State().m_accelMode = 0;
        view->State().m_showAngles = 0;
        view->State().m_gaugeHighlight = 0;
        view->State().m_speed = 0.0f;
    }
}

TEST_F(WindowPicture, AStillWindowLooksTheSameSkippedDrawnAfreshUncoveredAndResized)
{
    // From the start, the whole view shows the frame, up to its far corner.
    Paints(3);
    const QImage first = Shown();
    EXPECT_EQ(first.pixel(first.width() - 3, first.height() - 3), qRgb(26, 26, 153)) << "at the start";

    view->State().m_showStrokes = 1;
    view->State().m_rotorAngle = 40.0f;
    Paints(4);
    const int keptBefore = view->keptPaints;
    Paints(4);
    EXPECT_GE(view->keptPaints - keptBefore, 3);  // the still paints found their frame on the screen
    const QImage skipped = Shown();

    // A command that changes nothing: the next paint draws the frame again.
    app->m_pMainWnd->SendMessage(WM_COMMAND, ID_ENGINE_STOP);
    Paints(2);
    EXPECT_EQ(Shown(), skipped) << "drawn afresh";

    // Covered by another window and uncovered: the exposed window draws itself again.
    QWidget cover;
    cover.setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    cover.setAutoFillBackground(true);
    QPalette palette = cover.palette();
    palette.setColor(QPalette::Window, Qt::red);
    cover.setPalette(palette);
    QWidget* widget = window->centralWidget();
    cover.setGeometry(QRect(widget->mapToGlobal(QPoint(20, 20)), QSize(300, 250)));
    cover.show();
    ASSERT_TRUE(SpinUntil([&] { return Shown().pixel(100, 100) == qRgb(255, 0, 0); }));
    cover.hide();
    ASSERT_TRUE(SpinUntil([&] { return Shown().pixel(100, 100) != qRgb(255, 0, 0); }));
    Paints(2);
    EXPECT_EQ(Shown(), skipped) << "uncovered";

    // Resized while still: the whole new size shows the frame, up to its far corner.
    window->resize(560, 470);
    ASSERT_TRUE(SpinUntil([&] { return Shown().size() == window->centralWidget()->size(); }));
    Paints(4);
    const QImage resized = Shown();
    EXPECT_EQ(resized.pixel(resized.width() - 3, resized.height() - 3), qRgb(26, 26, 153)) << "resized";
}

TEST_F(WindowPicture, AResizeTakesOneFrameStep)
{
    view->StopTicks();
    // Until the window shows a whole frame at its size and the window system has nothing more
    // for it (a sync hands over what the server sent before it: a late exposure too).
    const auto settle = [this] {
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(SpinUntil([this] { return view->Settled(); }));
            QGuiApplication::sync();
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(view->Settled());
    };
    settle();
    // Paced: each resize is seen through before the next. A burst: resizes one after another with
    // only the events already there handled between them, so that a paint may find the window at
    // a size it has not been told yet and some exposures come after a later resize.
    const struct {
        const char* name;
        float speed;
        bool burst;
    } cases[] = {{"a still engine", 0.0f, false},
                 {"a turning engine", 7.0f, false},
                 {"a still engine in a burst", 0.0f, true},
                 {"a turning engine in a burst", 7.0f, true}};
    int step = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view->State().m_speed = c.speed;
        view->State().m_rotorAngle = 0.0f;
        const int steppedBefore = view->steppingPaints, sizesBefore = view->sizes;
        if (c.burst) {
            // Another client's resizes while the program runs: a shell asks for them with no
            // pause between (Qt merges some of the server's replies), as a user's window manager
            // does while a border is dragged fast.
            QSize size = window->size();
            QString script;
            for (int i = 0; i < 20; ++i) {
                ++step;
                size += QSize(17 * (step % 2 ? 1 : -1), 11);
                script += QStringLiteral("xdotool windowsize %1 %2 %3 || exit 1\n")
                              .arg(window->winId())
                              .arg(size.width())
                              .arg(size.height());
            }
            QProcess resizer;
            resizer.start(QStringLiteral("sh"), {QStringLiteral("-c"), script});
            ASSERT_TRUE(SpinUntil([&] { return resizer.state() == QProcess::NotRunning; }));
            ASSERT_EQ(resizer.exitCode(), 0) << resizer.readAllStandardError().toStdString();
            ASSERT_TRUE(SpinUntil([&] { return window->size() == size; }));
            const QSize last = window->centralWidget()->size();
            ASSERT_TRUE(SpinUntil([&] { return view->size == last; }));
            settle();
        }
        for (int i = 0; i < (c.burst ? 0 : 6); ++i) {
            ++step;
            const QSize want = window->centralWidget()->size() + QSize(17 * (step % 2 ? 1 : -1), 11);
            window->resize(window->size() + QSize(17 * (step % 2 ? 1 : -1), 11));
            ASSERT_TRUE(SpinUntil([&] { return view->size == want; }));
            settle();
            // The whole new size shows the frame, up to its far corner.
            const QImage shown = Shown();
            EXPECT_EQ(shown.pixel(shown.width() - 3, shown.height() - 3), qRgb(26, 26, 153)) << "resize " << i;
        }
        const int resizes = view->sizes - sizesBefore;
        EXPECT_GE(resizes, c.burst ? 2 : 6);  // Qt merges some of a burst's
        EXPECT_EQ(view->steppingPaints - steppedBefore, resizes);
        EXPECT_FLOAT_EQ(view->State().m_rotorAngle, c.speed * static_cast<float>(resizes));
        RecordProperty(std::string(c.name) + ": resizes, stepping paints",
                       std::to_string(resizes) + ", " + std::to_string(view->steppingPaints - steppedBefore));
    }
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    QApplication qapp(argc, argv);
    return RUN_ALL_TESTS();
}
