// velkor-render: draws frames exactly as the viewer's paint does (the scene, then the overlay)
// into PNG files, headless through EGL. Serves stills, frame sequences, image tests and benchmarks.
#include <cstdio>
#include <memory>
#include <string>

#include <QGuiApplication>
#include <QImage>

#include "assets/texture_atlas.h"
#include "overlay/speed_overlay.h"
#include "platform/headless/egl_context.h"
#include "platform/qt/qt_painter_dc.h"
#include "render/gl_state.h"
#include "render/scene.h"
#include "tools/render_options.h"
#include "tools/soak.h"

namespace {
// The finished frame as the window shows it: the 3-D picture, then the overlay painted over it
// through a device context on the image, as the view's paint does after the swap.
QImage PaintedFrame(const HeadlessGLContext& context, ViewState& vs)
{
    const std::vector<uint8_t> rgba = context.ReadPixels();
    QImage image = QImage(rgba.data(), context.Width(), context.Height(), context.Width() * 4,
                          QImage::Format_RGBA8888)
                       .convertToFormat(QImage::Format_RGB32);
    {
        QtPainterDC dc(image);
        DrawSpeedOverlay(vs, &dc);
    }
    return image;
}

// Qt's own diagnostics (a missing XDG_RUNTIME_DIR, font notes) are not this tool's output: its
// stderr carries one line, and only when something failed.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "velkor-render: %s\n", qPrintable(message));
}

bool WritePng(const QImage& image, const std::string& path) { return image.save(QString::fromStdString(path), "PNG"); }
}  // namespace

int main(int argc, char** argv)
{
    RenderOptions options;
    std::string error;
    if (!ParseRenderOptions(argc, argv, &options, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(RenderUsage(), stdout);
        return 0;
    }

    // Text needs a GUI application for its fonts; the offscreen platform needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    auto vs = std::make_unique<ViewState>();  // over a megabyte: never on the stack
    ConstructViewState(*vs);
    ApplyRenderOptions(options, *vs);

    HeadlessGLContext context;
    if (!context.Create(options.width, options.height, &error)) {
        std::fprintf(stderr, "velkor-render: %s\n", error.c_str());
        return 1;
    }
    InitGLState();
    // As the view does on creation: the atlas right after the fixed state.
    std::string atlasError;
    if (!LoadTextureAtlas(*vs, options.atlas.c_str(), &atlasError)) {
        std::fprintf(stderr, "velkor-render: %s: %s\n", options.atlas.c_str(), atlasError.c_str());
        return 1;
    }
    vs->m_clientHeight = options.height;
    ResizeGL(options.width, options.height);

    if (options.soak > 0) {
        // Each soak frame is a whole paint: the scene, then the overlay (which formats the speed text).
        const auto paint = [&context](ViewState& v) {
            RenderFrame(v);
            PaintedFrame(context, v);
        };
        if (!RunSoak(*vs, options.soak, options.soakSeed, paint, stdout))
            return 1;
        if (options.out.empty() && options.outPattern.empty())
            return 0;
    }

    for (int frame = 0; frame < options.frames; ++frame) {
        RenderFrame(*vs);
        const bool last = frame + 1 == options.frames;
        if (options.outPattern.empty() && !last)
            continue;
        const QImage image = PaintedFrame(context, *vs);
        if (!options.outPattern.empty()) {
            const std::string name = FrameFileName(options.outPattern, frame);
            if (!WritePng(image, name)) {
                std::fprintf(stderr, "velkor-render: %s: cannot write the image\n", name.c_str());
                return 1;
            }
        }
        if (last && !options.out.empty() && !WritePng(image, options.out)) {
            std::fprintf(stderr, "velkor-render: %s: cannot write the image\n", options.out.c_str());
            return 1;
        }
    }
    return 0;
}
