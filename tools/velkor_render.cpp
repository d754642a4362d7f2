// velkor-render: draws frames exactly as the viewer's paint does (the scene, then the overlay)
// into PNG files, through the offscreen view, and compares a frame with a reference picture.
// Serves stills, frame sequences, image tests and benchmarks.
#include <cstdio>
#include <string>

#include <QGuiApplication>
#include <QImage>

#include "offscreen/offscreen_view.h"
#include "tools/image_difference.h"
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

// The last frame against the reference picture, at the image tests' tolerance. Writes the
// difference mask when asked; on a difference, or when no mask can be written, says so in one
// line and returns false.
bool MatchesReference(const QImage& frame, const QImage& reference, const RenderOptions& options)
{
    const char* name = options.reference.c_str();
    if (frame.size() != reference.size()) {
        std::fprintf(stderr, "velkor-render: %s: the reference is %d x %d, the frame %d x %d\n", name,
                     reference.width(), reference.height(), frame.width(), frame.height());
        return false;
    }
    const QImage expected = reference.convertToFormat(QImage::Format_RGBA8888);
    const QImage actual = frame.convertToFormat(QImage::Format_RGBA8888);
    const ImageDifference d = CompareImages(expected.constBits(), actual.constBits(), frame.width(), frame.height());
    if (!options.diff.empty()) {
        const QImage mask(d.mask.data(), frame.width(), frame.height(), frame.width() * 4, QImage::Format_RGBA8888);
        if (!WritePng(mask, options.diff)) {
            std::fprintf(stderr, "velkor-render: %s: cannot write the image\n", options.diff.c_str());
            return false;
        }
    }
    if (WithinPictureTolerance(d))
        return true;
    std::fprintf(stderr,
                 "velkor-render: %s: the frame differs: %ld of %lld pixels, largest channel difference %d "
                 "(allowed %d), mean %.3f (allowed %g)\n",
                 name, d.differingPixels, static_cast<long long>(frame.width()) * frame.height(), d.maxDifference,
                 kPictureMaxDifference, d.meanDifference, kPictureMeanDifference);
    return false;
}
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

    QImage reference;
    if (!options.reference.empty() && !reference.load(QString::fromStdString(options.reference), "PNG")) {
        std::fprintf(stderr, "velkor-render: %s: cannot read the reference as a PNG image\n",
                     options.reference.c_str());
        return 1;
    }

    const std::unique_ptr<ViewState> vs = NewViewState();  // over a megabyte: never on the stack
    ApplyRenderOptions(options, *vs);

    OffscreenView view;
    if (!view.Create(*vs, options.width, options.height, options.atlas.c_str(), &error)) {
        std::fprintf(stderr, "velkor-render: %s\n", error.c_str());
        return 1;
    }
    ImageTarget target;
    // A whole paint (the scene, then the overlay, which formats the speed text), or with
    // --no-overlay the scene alone.
    const auto paint = [&](ViewState& v) {
        if (options.noOverlay)
            view.PaintScene(v);
        else
            view.Paint(v, target);
    };
    const auto painted = [&]() -> QImage { return options.noOverlay ? SceneImage(view) : target.Image(); };

    if (options.soak > 0) {
        if (!RunSoak(*vs, options.soak, options.soakSeed, paint, stdout))
            return 1;
        if (options.out.empty() && options.outPattern.empty() && options.reference.empty())
            return 0;
    }

    for (int frame = 0; frame < options.frames; ++frame) {
        const bool last = frame + 1 == options.frames;
        if (options.outPattern.empty() && !last) {
            view.PaintScene(*vs);  // a frame nobody sees: its overlay would change nothing
            continue;
        }
        paint(*vs);
        const QImage image = painted();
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
        if (last && !options.reference.empty() && !MatchesReference(image, reference, options))
            return 1;
    }
    return 0;
}
