// velkor-startup-probe: the parts of a headless start-up, for comparing with velkor-render
// --frames 1. Links what velkor-render links, so loading the program costs the same.
//   (no option)  create the context, set the fixed state and projection, exit: the baseline
//   --exit       return at once from main: the cost of loading the program and its libraries
//   --phases     the whole first frame as velkor-render draws it (scene, overlay, PNG), printing
//                how long each step took
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>

#include "assets/texture_atlas.h"
#include "bench/bench_view.h"
#include "overlay/speed_overlay.h"
#include "platform/headless/egl_context.h"
#include "platform/qt/qt_painter_dc.h"
#include "render/gl_state.h"
#include "render/scene.h"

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
    if (std::strcmp(mode, "--exit") == 0)
        return 0;
    if (*mode && !phases) {
        std::fprintf(stderr, "usage: velkor-startup-probe [--exit | --phases]\n");
        return 2;
    }

    PhaseTimer timer(phases);
    auto vs = std::make_unique<ViewState>();
    ConstructViewState(*vs);
    vs->m_clientHeight = kBenchHeight;
    HeadlessGLContext context;
    std::string reason;
    if (!context.Create(kBenchWidth, kBenchHeight, &reason))
        return Fail("context", reason);
    timer.Done("EGL context and framebuffer");
    InitGLState();
    ResizeGL(kBenchWidth, kBenchHeight);
    timer.Done("fixed state, projection");
    if (!phases)
        return 0;

    if (!LoadTextureAtlas(*vs, DefaultAtlasPath().c_str(), &reason))
        return Fail(DefaultAtlasPath().c_str(), reason);
    timer.Done("atlas and mipmaps");
    RenderFrame(*vs);
    timer.Done("first RenderFrame");
    RenderFrame(*vs);
    timer.Done("second RenderFrame");
    const std::vector<uint8_t> pixels = context.ReadPixels();
    timer.Done("read back");

    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    timer.Done("GUI application (offscreen)");
    QImage image = QImage(pixels.data(), kBenchWidth, kBenchHeight, kBenchWidth * 4, QImage::Format_RGBA8888)
                       .convertToFormat(QImage::Format_RGB32);
    {
        QtPainterDC dc(image);
        DrawSpeedOverlay(*vs, &dc);
    }
    timer.Done("first overlay (fonts)");
    {
        QtPainterDC dc(image);
        DrawSpeedOverlay(*vs, &dc);
    }
    timer.Done("second overlay");
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    timer.Done("PNG encode");
    return 0;
}
