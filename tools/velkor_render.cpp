// velkor-render: draws frames exactly as the viewer's paint does (the scene, then the overlay)
// into PNG files, headless through EGL. Serves stills, frame sequences, image tests and benchmarks.
#include <cstdio>
#include <memory>
#include <string>

#include <QImage>

#include "assets/texture_atlas.h"
#include "platform/headless/egl_context.h"
#include "render/gl_state.h"
#include "render/scene.h"
#include "tools/render_options.h"
#include "tools/soak.h"

namespace {
bool WritePng(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path)
{
    const QImage image(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888);
    return image.save(QString::fromStdString(path), "PNG");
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
        if (!RunSoak(*vs, options.soak, options.soakSeed, [](ViewState& v) { RenderFrame(v); }, stdout))
            return 1;
        if (options.out.empty() && options.outPattern.empty())
            return 0;
    }

    for (int frame = 0; frame < options.frames; ++frame) {
        RenderFrame(*vs);
        const bool last = frame + 1 == options.frames;
        if (options.outPattern.empty() && !last)
            continue;
        const std::vector<uint8_t> pixels = context.ReadPixels();
        if (!options.outPattern.empty()) {
            const std::string name = FrameFileName(options.outPattern, frame);
            if (!WritePng(pixels, options.width, options.height, name)) {
                std::fprintf(stderr, "velkor-render: %s: cannot write the image\n", name.c_str());
                return 1;
            }
        }
        if (last && !options.out.empty() && !WritePng(pixels, options.width, options.height, options.out)) {
            std::fprintf(stderr, "velkor-render: %s: cannot write the image\n", options.out.c_str());
            return 1;
        }
    }
    return 0;
}
