// velkor-window-bench: the real window on a display (Xvfb in scripts/bench), the engine view as the
// program builds it, measured from inside: frames a second, the view's own paint time against the
// frame period, and the process's CPU share. Prints one line of figures.
//   velkor-window-bench [--size WxH] [--strokes] [--still] [--seconds S] [--design R,E,B]
// The frame window gets WxH (default 700x600); the engine turns at 3 degrees a frame (30 rpm)
// unless --still; --strokes switches the stroke display on; --design draws that design's engine
// (as velkor --design does). Needs image.dat in the working folder.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/app_resources.h"
#include "app/design_option.h"
#include "app/velkor2_view.h"
#include "platform/gl_threads.h"
#include "platform/qt/qt_backend.h"
#include "platform/qt/qt_frame_window.h"
#include "platform/win_app.h"
#include "render/drawn_engine.h"
#include "tests/support/view_app.h"

namespace {
struct Options {
    int width = 700, height = 600;
    bool strokes = false, still = false;
    double seconds = 10;
};
Options g_options;
constexpr double kWarmUpSeconds = 2;

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The engine view, timing every paint of the measured span.
class TimedView : public CVelkor2View {
public:
    static const CRuntimeClass classTimedView;
    static inline TimedView* last = nullptr;
    TimedView() { last = this; }

    bool measuring = false;
    long paints = 0;
    double drawSeconds = 0;  // inside OnDraw: the frame and its overlay, not the presentation
    float rotorAtStart = 0;
    double rotorTravel = 0;

    void OnDraw(CDC* pDC) override
    {
        QElapsedTimer clock;
        clock.start();
        const float before = State().m_rotorAngle;
        CVelkor2View::OnDraw(pDC);
        if (!measuring)
            return;
        ++paints;
        drawSeconds += static_cast<double>(clock.nsecsElapsed()) / 1e9;
        float step = State().m_rotorAngle - before;
        rotorTravel += step < 0 ? step + 360.0f : step;
    }
};
const CRuntimeClass TimedView::classTimedView = {"TimedView", 0xFFFF, &CreateObjectOf<TimedView>,
                                                 &CVelkor2View::classCVelkor2View};

class BenchApp : public ViewApp {
public:
    BenchApp() : ViewApp(RUNTIME_CLASS(TimedView)) {}
    BOOL InitInstance() override
    {
        if (!ViewApp::InitInstance() || TimedView::last == nullptr)
            return FALSE;
        if (auto* peer = dynamic_cast<QtFramePeer*>(m_pMainWnd->GetPeer()); peer && peer->Window())
            peer->Window()->resize(g_options.width, g_options.height);
        ViewState& vs = TimedView::last->State();
        vs.m_speed = g_options.still ? 0.0f : 3.0f;
        vs.m_showStrokes = g_options.strokes ? 1 : 0;
        QTimer::singleShot(static_cast<int>(kWarmUpSeconds * 1000), [] { Measure(); });
        return TRUE;
    }

    static void Measure()
    {
        TimedView& view = *TimedView::last;
        view.measuring = true;
        const double cpu0 = CpuSeconds();
        auto* clock = new QElapsedTimer;
        clock->start();
        QTimer::singleShot(static_cast<int>(g_options.seconds * 1000), [cpu0, clock] {
            TimedView& v = *TimedView::last;
            v.measuring = false;
            const double wall = static_cast<double>(clock->nsecsElapsed()) / 1e9;
            delete clock;
            const double cpu = CpuSeconds() - cpu0;
            const double fps = static_cast<double>(v.paints) / wall;
            const double turned = g_options.still ? fps : v.rotorTravel / 3.0 / wall;  // frames drawn, by the rotor
            std::printf("window %dx%d strokes %s %s: %.2f paints/s, %.2f frames/s by the rotor, draw %.2f ms of a "
                        "%.2f ms period, cpu %.1f %% of one core\n",
                        g_options.width, g_options.height, g_options.strokes ? "on" : "off",
                        g_options.still ? "still" : "turning", fps, turned,
                        v.paints ? v.drawSeconds / static_cast<double>(v.paints) * 1e3 : 0.0,
                        v.paints ? wall / static_cast<double>(v.paints) * 1e3 : 0.0, cpu / wall * 100);
            std::fflush(stdout);
            AfxGetApp()->m_pMainWnd->SendMessage(WM_CLOSE);
        });
    }
};

bool Parse(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--strokes")
            g_options.strokes = true;
        else if (a == "--still")
            g_options.still = true;
        else if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &g_options.width, &g_options.height) != 2 || g_options.width < 100 ||
                g_options.height < 100)
                return false;
        } else if (a == "--seconds" && i + 1 < argc) {
            g_options.seconds = std::atof(argv[++i]);
            if (!(g_options.seconds > 0))
                return false;
        } else
            return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv)
{
    const auto designed = TakeDesignOption(argc, argv);
    if (!designed) {
        std::fprintf(stderr, "%s\n", designed.Reason().c_str());
        return 2;
    }
    if (*designed)
        SetDrawnEngine((*designed)->Description());
    if (!Parse(argc, argv)) {
        std::fprintf(stderr,
                     "usage: velkor-window-bench [--size WxH] [--strokes] [--still] [--seconds S] [--design R,E,B]\n");
        return 2;
    }
    ChooseSoftwareGLThreads();  // as the viewer's main does
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QtBackend backend;
    AfxSetResourceProvider(&AppResources());
    BenchApp app;
    return AfxWinMain(backend, qtArgc, argv);
}
