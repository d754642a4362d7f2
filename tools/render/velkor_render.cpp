// velkor-render: draws frames exactly as the viewer's paint does (the scene, then the overlay)
// into PNG files or an animated WebP, through the offscreen view, compares a frame with a
// reference picture, and reports the engine measured from its meshes. Serves stills, frame
// sequences, animations, image tests and benchmarks.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>

#include "assets/meshgen/designed_engine.h"
#include "offscreen/offscreen_view.h"
#include "render/drawn_engine.h"
#include "tools/render/output/frame_queue.h"
#include "tools/render/options/default_atlas.h"
#include "tools/render/drawing_memory.h"
#include "tools/render/output/image_difference.h"
#include "tools/render/output/image_target.h"
#include "tools/io/one_line.h"
#include "tools/io/png_decode.h"
#include "tools/io/png_encode.h"
#include "tools/render/render_exports.h"
#include "tools/render/render_measurements.h"
#include "tools/render/options/render_option_table.h"
#include "tools/render/options/render_options.h"
#include "tools/render/shader_cache.h"
#include "tools/io/save_file.h"
#include "tools/render/soak.h"
#include "tools/render/output/webp_animation.h"

namespace {
// Qt's own diagnostics (a missing XDG_RUNTIME_DIR, font notes, warnings) are not this tool's
// output: its stderr carries one line, and only when something failed. A fatal one ends the
// process right after, so it is that one line.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        PrintOneLine(stderr, "velkor-render: " + message.toStdString());
}

// A closed standard stream would hand its number to the next file opened, and text meant for it
// would land in a picture. Each closed one is taken by /dev/null: stdout read-only, so that
// writing to it still fails as writing to a closed stream does.
void KeepStandardStreamsTaken()
{
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int taken = open("/dev/null", fd == STDERR_FILENO ? O_WRONLY : O_RDONLY);
        if (taken >= 0 && taken != fd) {
            dup2(taken, fd);
            close(taken);
        }
    }
}

// Standard output's text is part of the result: when it cannot all be written, the run failed.
Result<void> FlushStdout()
{
    if (std::fflush(stdout) == 0 && !std::ferror(stdout))
        return Done();
    return Fail(std::string("standard output: ") + std::strerror(errno != 0 ? errno : EIO));
}

// "frame n of N" on one line that each frame overwrites, only where someone watches stderr.
class Progress {
public:
    explicit Progress(int frames) : m_frames(frames), m_wanted(frames > 1 && isatty(STDERR_FILENO)) {}
    void Frame(int index)
    {
        if (!m_wanted)
            return;
        std::fprintf(stderr, "\rvelkor-render: frame %d of %d", index + 1, m_frames);
        m_open = true;
    }
    // After the last frame the line is wiped; before a failure it is ended, so the failure has its own.
    void Done(bool failed)
    {
        if (m_open)
            std::fputs(failed ? "\n" : "\r\033[K", stderr);
        m_open = false;
    }

private:
    int m_frames;
    bool m_wanted;
    bool m_open = false;
};

// Frames in flight in the queue: enough to keep every worker busy, within a budget of memory
// (however large a frame, one is always allowed).
int FramesInFlight(int width, int height, int workers)
{
    constexpr double kBudgetBytes = 64.0 * 1024 * 1024;
    const double frameBytes = 4.0 * width * height;
    return std::clamp(static_cast<int>(kBudgetBytes / frameBytes), 1, 2 * workers + 2);
}

// One of a frame's outputs, for the queue: what it is, its encoding and its writing.
struct FrameOutput {
    std::string what;
    FrameQueue::Step encode, write;
};

// A picture: encoded on a worker (large, on up to `threads` threads), written in its turn.
FrameOutput PictureOutput(const QImage& image, const std::string& name, int threads = 1)
{
    auto png = std::make_shared<std::string>();
    return {name,
            [image, png, name, threads]() -> Result<void> {
                Result<std::string> encoded = EncodePng(image, threads);
                if (!encoded)
                    return Fail(name + ": " + encoded.Reason());
                *png = std::move(*encoded);
                return Done();
            },
            [png, name]() -> Result<void> {
                if (Result<void> saved = SaveFileWhole(name, png->data(), png->size()); !saved)
                    return Fail(name + ": " + saved.Reason());
                return Done();
            }};
}

// The animation's next frame: encoded against the frame before on a worker, added to the file in
// its turn.
FrameOutput AnimationOutput(WebpAnimation& animation, const QImage& image, const QImage& previous,
                            const WebpSettings& settings, const std::string& name)
{
    auto encoded = std::make_shared<WebpFrame>();
    return {name,
            [image, previous, settings, encoded, name]() -> Result<void> {
                Result<WebpFrame> frame = EncodeWebpFrame(image, previous, settings);
                if (!frame)
                    return Fail(name + ": a frame could not be encoded: " + frame.Reason());
                *encoded = std::move(*frame);
                return Done();
            },
            [&animation, encoded, name]() -> Result<void> {
                if (Result<void> added = animation.Add(std::move(*encoded)); !added)
                    return Fail(name + ": " + added.Reason());
                return Done();
            }};
}

Result<void> WritePicture(const QImage& image, const std::string& name)
{
    const Result<std::string> png = EncodePng(image);
    if (!png)
        return Fail(name + ": " + png.Reason());
    if (Result<void> saved = SaveFileWhole(name, png->data(), png->size()); !saved)
        return Fail(name + ": " + saved.Reason());
    return Done();
}

// The reference picture, read as the atlas is and refused unless it has the frame's size.
Result<QImage> ReadReference(const RenderOptions& options)
{
    Result<QImage> reference = ReadPngFile(options.reference, QSize(options.width, options.height));
    if (!reference)
        return Fail(options.reference + ": " + reference.Reason());
    return reference;
}

// The last frame against the reference picture (of the frame's size), at the image tests'
// tolerance. Writes the difference mask when asked; fails on a difference, or when no mask can be
// written, with the line that says so.
Result<void> MatchesReference(const QImage& frame, const QImage& reference, const RenderOptions& options)
{
    char line[256];
    const char* name = options.reference.c_str();
    const QImage expected = reference.convertToFormat(QImage::Format_RGBA8888);
    const QImage actual = frame.convertToFormat(QImage::Format_RGBA8888);
    if (expected.isNull() || actual.isNull())
        throw std::bad_alloc();
    const ImageDifference d = CompareImages(expected.constBits(), actual.constBits(), frame.width(), frame.height());
    if (!options.diff.empty()) {
        const QImage mask(d.mask.data(), frame.width(), frame.height(), frame.width() * 4, QImage::Format_RGBA8888);
        if (Result<void> written = WritePicture(mask, options.diff); !written)
            return written;
    }
    if (WithinPictureTolerance(d))
        return Done();
    std::snprintf(line, sizeof line,
                  "the frame differs: %ld of %lld pixels, largest channel difference %d (allowed %d), mean %.3f "
                  "(allowed %g)",
                  d.differingPixels, static_cast<long long>(frame.width()) * frame.height(), d.maxDifference,
                  kPictureMaxDifference, d.meanDifference, kPictureMeanDifference);
    return Fail(std::string(name) + ": " + line);
}

int Failed(const std::string& failure)
{
    PrintOneLine(stderr, "velkor-render: " + failure);
    return 1;
}

// Whether the run draws frames (the soak, pictures, a comparison); measuring alone draws none.
bool Draws(const RenderOptions& options)
{
    return options.soak > 0 || !options.out.empty() || !options.outPattern.empty() || !options.reference.empty();
}

int Render(const RenderOptions& options, char** argv, Progress& progress)
{
    std::string error;
    if (options.help) {
        std::fputs(RenderUsage(), stdout);
        const Result<void> flushed = FlushStdout();
        return flushed ? 0 : Failed(flushed.Reason());
    }

    // Text needs a GUI application for its fonts. The offscreen platform needs no display, and it is
    // the only one used, whatever platform the environment asks for: every other one wants a
    // display or a compositor, and aborts without.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    qInstallMessageHandler(QuietQtMessages);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);

    if (const int status = RunMeasurements(options); status != 0)
        return status;
    if (options.report) {
        if (const Result<void> flushed = FlushStdout(); !flushed)
            return Failed(flushed.Reason());
    }

    const std::unique_ptr<ViewState> vs = NewViewState();  // over a megabyte: never on the stack
    for (const std::string& note : ApplyRenderOptions(options, *vs))
        PrintOneLine(stderr, note);
    if (const int status = RunExports(options, *vs); status != 0)
        return status;
    if (!Draws(options))
        return 0;

    QImage reference;
    if (!options.reference.empty()) {
        Result<QImage> read = ReadReference(options);
        if (!read)
            return Failed(read.Reason());
        reference = std::move(*read);
    }

    OffscreenView view;
    if (!view.Create(*vs, options.width, options.height, options.atlas.c_str(), &error))
        return Failed(error);
    ImageTarget target;
    // A whole paint (the scene, then the overlay, which formats the speed text), or with
    // --no-overlay the scene alone.
    const auto paint = [&](ViewState& v) {
        if (options.noOverlay)
            view.PaintScene(v);
        else
            view.Paint(v, target);
    };
    const auto painted = [&]() -> QImage {
        return options.noOverlay ? SceneImage(view, target.TakeAhead()) : target.Image();
    };

    if (options.soak > 0) {
        const bool clean = RunSoak(*vs, options.soak, options.soakSeed, paint, stdout);
        if (const Result<void> flushed = FlushStdout(); !flushed)
            return Failed(flushed.Reason());
        if (!clean)
            return 1;
        if (options.out.empty() && options.outPattern.empty() && options.reference.empty())
            return 0;
    }

    const auto fail = [&progress](const std::string& failure) {
        progress.Done(true);
        return Failed(failure);
    };
    // Frames are encoded and written beside the drawing (tools/render/output/frame_queue.h). The animation
    // goes before the queue, whose steps add to it, so that it outlives them.
    std::unique_ptr<WebpAnimation> animation;
    const WebpSettings webp{options.quality, options.effort >= 0 ? options.effort : kDefaultEffort};
    if (IsAnimationName(options.out))
        animation = std::make_unique<WebpAnimation>(options.out, options.width, options.height);
    const int workers = FrameQueue::WorkersForThisProcess();
    FrameQueue queue(workers, FramesInFlight(options.width, options.height, workers));
    QImage previous;  // the animation's frame before
    for (int frame = 0; frame < options.frames; ++frame) {
        const bool last = frame + 1 == options.frames;
        if (options.outPattern.empty() && !last && !animation) {
            progress.Frame(frame);
            view.PaintScene(*vs);  // a frame nobody sees: its overlay would change nothing
            continue;
        }
        target.Ahead(options.width, options.height);
        paint(*vs);
        const QImage image = painted();
        std::vector<FrameOutput> outputs;
        if (animation) {
            outputs.push_back(AnimationOutput(*animation, image, previous, webp, options.out));
            previous = image;
        }
        if (!options.outPattern.empty())
            outputs.push_back(PictureOutput(image, FrameFileName(options.outPattern, frame)));
        if (last && !options.out.empty() && !animation)
            outputs.push_back(PictureOutput(image, options.out, workers));  // the last work left: every core
        // The progress line names the frame whose outputs are being written.
        if (outputs.empty())
            progress.Frame(frame);
        for (size_t i = 0; i < outputs.size(); ++i) {
            std::function<void()> turn;
            if (i == 0)
                turn = [&progress, frame] { progress.Frame(frame); };
            if (!queue.Submit(outputs[i].what, std::move(outputs[i].encode), std::move(outputs[i].write), turn))
                return fail(queue.Finish().Reason());  // a frame failed: the queue has its line
        }
        if (last && !options.reference.empty()) {
            if (const Result<void> matches = MatchesReference(image, reference, options); !matches) {
                // The frames handed on are written first; a failure among them is the earlier one.
                if (const Result<void> written = queue.Finish(); !written)
                    return fail(written.Reason());
                return fail(matches.Reason());
            }
        }
    }
    previous = QImage();
    if (const Result<void> written = queue.Finish(); !written)
        return fail(written.Reason());
    progress.Done(false);
    if (animation) {
        if (const Result<void> finished = animation->Finish(); !finished)
            return Failed(options.out + ": " + finished.Reason());
    }
    return 0;
}
}  // namespace

int main(int argc, char** argv)
{
    KeepDrawingMemoryBetweenFrames();
    KeepStandardStreamsTaken();
    KeepShaderCacheQuiet();
    Result<RenderOptions> parsed = ParseRenderOptions(argc, argv);
    if (!parsed) {
        PrintOneLine(stderr, parsed.Reason());
        return 2;
    }
    RenderOptions& options = *parsed;
    // The default atlas is looked for before the outputs are checked, so that none is written over
    // it either. Only a run that reads an atlas needs one: a report alone, or a design's sheet, runs
    // anywhere.
    std::string noAtlas;
    if (!options.help && options.atlas.empty() && (Draws(options) || (!options.plot.empty() && !options.design))) {
        if (const Result<std::string> found = FindDefaultAtlas())
            options.atlas = *found;
        else
            noAtlas = found.Reason();
    }
    if (const Result<void> apart = OutputsApartFromInputs(options); !apart) {
        PrintOneLine(stderr, apart.Reason());
        return 2;
    }
    // A design's engine is built before anything is drawn or exported; one that cannot exist, or
    // cannot be drawn, is bad input.
    std::unique_ptr<meshgen::DesignedEngine> designed;
    if (options.design && (Draws(options) || !options.exportMesh.empty() || !options.exportParts.empty())) {
        auto made = meshgen::DesignedEngine::Make(options.designInput);
        if (!made) {
            // A design that cannot exist is named by the option at fault (the flank's or the figures).
            DesignInputPart at = DesignInputPart::Figures;
            const auto design = RotorDesign::Make(options.designInput, &at);
            std::fprintf(stderr, "velkor-render: %s\n",
                         (design ? DesignRefusal(options, made.Reason(), DesignInputPart::Figures)
                                 : DesignRefusal(options, design.Reason(), at))
                             .c_str());
            return 2;
        }
        designed = std::move(*made);
        SetDrawnEngine(designed->Description());
    }
    if (!noAtlas.empty())
        return Failed(noAtlas);
    Progress progress(options.frames);
    try {
        return Render(options, argv, progress);
    } catch (const std::bad_alloc&) {
        // Anywhere in the drawing: the context's buffers, the read-back, the picture or its encoding.
        progress.Done(true);
        std::fprintf(stderr, "velkor-render: out of memory drawing %d x %d\n", options.width, options.height);
        return 1;
    }
}
