// velkor-startup-probe: the parts of a headless start-up, for comparing with velkor-render
// --frames 1. Links what velkor-render links and draws through the same offscreen view and image
// target, so loading the program costs the same.
//   (no option)  create the view (context, fixed state, atlas, projection), exit: the baseline
//   --exit       return at once from main: the cost of loading the program and its libraries
//   --phases     the whole first frame as velkor-render draws it (scene, overlay, PNG), printing
//                how long each step took
//   --draw W H   create a W x H view with the stroke display on, draw its first scene, exit: a
//                still's drawing alone, for holding velkor-render's still of that size against
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include "bench/bench_view.h"
#include "offscreen/offscreen_view.h"
#include "tools/render/output/image_target.h"

namespace {
using Clock = std::chrono::steady_clock;

class PhaseTimer {
public:
    explicit PhaseTimer(bool print) : m_print(print), m_last(Clock::now()) {}
    void Done(const char* phase)
    {
        const Clock::time_point now = Clock::now();
        if (m_print)
            std::printf("%-28s %8.2f ms\n", phase, std::chrono::duration<double, std::milli>(now - m_last).count());
        m_last = now;
    }

private:
    bool m_print;
    Clock::time_point m_last;
};

// velkor-render's target, with the scene and the read-back timed apart: the view hands over the
// frame between the two.
class TimedTarget : public PaintTarget {
public:
    TimedTarget(PhaseTimer& timer, const char* scene, const char* readBack)
        : m_timer(timer), m_scene(scene), m_readBack(readBack)
    {}
    void Present(const OffscreenView& view) override
    {
        m_timer.Done(m_scene);
        m_image.Present(view);
        m_timer.Done(m_readBack);
    }
    CDC* DC() override { return m_image.DC(); }
    const QImage& Image() { return m_image.Image(); }

private:
    PhaseTimer& m_timer;
    const char* m_scene;
    const char* m_readBack;
    ImageTarget m_image;
};

int Fail(const char* what, const std::string& reason)
{
    std::fprintf(stderr, "velkor-startup-probe: %s: %s\n", what, reason.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "";
    const bool phases = std::strcmp(mode, "--phases") == 0;
    const bool draw = std::strcmp(mode, "--draw") == 0 && argc == 4;
    if (std::strcmp(mode, "--exit") == 0)
        return 0;
    int width = kBenchWidth, height = kBenchHeight;
    if (draw) {
        width = std::atoi(argv[2]);
        height = std::atoi(argv[3]);
    }
    if ((*mode && !phases && !draw) || width < 1 || height < 1) {
        std::fprintf(stderr, "usage: velkor-startup-probe [--exit | --phases | --draw WIDTH HEIGHT]\n");
        return 2;
    }

    PhaseTimer timer(phases);
    // As velkor-render: the GUI application first (the overlay's fonts), then the view.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    timer.Done("GUI application (offscreen)");

    const std::unique_ptr<ViewState> vs = NewViewState();
    vs->m_showStrokes = draw ? 1 : 0;
    OffscreenView view;
    std::string reason;
    if (!view.Create(*vs, width, height, VELKOR_DEFAULT_ATLAS, &reason))
        return Fail("view", reason);
    timer.Done("view (context, state, atlas)");
    if (draw)
        view.PaintScene(*vs);  // RenderFrame ends with glFinish: the frame is drawn
    if (!phases)
        return 0;

    TimedTarget first(timer, "first scene", "first read back");
    view.Paint(*vs, first);
    timer.Done("first overlay (fonts)");
    TimedTarget second(timer, "second scene", "second read back");
    view.Paint(*vs, second);
    timer.Done("second overlay");

    QBuffer png;
    png.open(QIODevice::WriteOnly);
    second.Image().save(&png, "PNG");
    timer.Done("PNG encode");
    return 0;
}
