// velkor-render: draws frames exactly as the viewer's paint does (the scene, then the overlay)
// into PNG files, through the offscreen view. Serves stills, frame sequences, image tests and
// benchmarks.
#include <cstdio>
#include <string>

#include <QGuiApplication>
#include <QImage>

#include "offscreen/offscreen_view.h"
#include "tools/image_target.h"
#include "tools/render_options.h"
#include "tools/soak.h"

namespace {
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

    const std::unique_ptr<ViewState> vs = NewViewState();  // over a megabyte: never on the stack
    ApplyRenderOptions(options, *vs);

    OffscreenView view;
    if (!view.Create(*vs, options.width, options.height, options.atlas.c_str(), &error)) {
        std::fprintf(stderr, "velkor-render: %s\n", error.c_str());
        return 1;
    }
    ImageTarget target;

    if (options.soak > 0) {
        // Each soak frame is a whole paint: the scene, then the overlay (which formats the speed text).
        const auto paint = [&view, &target](ViewState& v) { view.Paint(v, target); };
        if (!RunSoak(*vs, options.soak, options.soakSeed, paint, stdout))
            return 1;
        if (options.out.empty() && options.outPattern.empty())
            return 0;
    }

    for (int frame = 0; frame < options.frames; ++frame) {
        const bool last = frame + 1 == options.frames;
        if (options.outPattern.empty() && !last) {
            view.PaintScene(*vs);  // a frame nobody sees: its overlay would change nothing
            continue;
        }
        view.Paint(*vs, target);
        const QImage& image = target.Image();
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
