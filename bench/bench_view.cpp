// One context per benchmark process. The atlas is the default image.dat next to the executable
// (make-atlas writes it there); without one, an all-white atlas of the same size is loaded, which
// costs the same to sample.
#include "bench/bench_view.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "assets/texture_atlas.h"
#include "platform/headless/egl_context.h"
#include "render/gl_state.h"

namespace {
HeadlessGLContext* g_context = nullptr;

std::string ExecutableDir()
{
    char path[4096];
    const ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0)
        return ".";
    path[n] = '\0';
    std::string dir(path);
    const size_t slash = dir.rfind('/');
    return slash == std::string::npos ? "." : dir.substr(0, slash);
}

void LoadBenchAtlas(ViewState& vs)
{
    const std::string atlas = DefaultAtlasPath();
    std::string reason;
    if (LoadTextureAtlas(vs, atlas.c_str(), &reason))
        return;
    // An empty file decodes to a white, opaque atlas: same size, same mipmap chain.
    std::fprintf(stderr, "bench: %s: %s; drawing with a white atlas\n", atlas.c_str(), reason.c_str());
    const char* blank = "/dev/null";
    if (!LoadTextureAtlas(vs, blank, &reason)) {
        std::fprintf(stderr, "bench: cannot load any atlas: %s\n", reason.c_str());
        std::exit(1);
    }
}
}  // namespace

std::string DefaultAtlasPath() { return ExecutableDir() + "/image.dat"; }

void EnsureBenchContext()
{
    if (g_context)
        return;
    g_context = new HeadlessGLContext;  // lives as long as the process
    std::string reason;
    if (!g_context->Create(kBenchWidth, kBenchHeight, &reason)) {
        std::fprintf(stderr, "bench: %s\n", reason.c_str());
        std::exit(1);
    }
    InitGLState();
    ResizeGL(kBenchWidth, kBenchHeight);
    auto scratch = std::make_unique<ViewState>();
    LoadBenchAtlas(*scratch);
}

std::vector<uint8_t> ReadBenchPixels()
{
    EnsureBenchContext();
    return g_context->ReadPixels();
}

std::unique_ptr<ViewState> MakeBenchView(bool strokes, float rotorAngle)
{
    auto vs = std::make_unique<ViewState>();
    ConstructViewState(*vs);
    vs->m_clientHeight = kBenchHeight;
    vs->m_showStrokes = strokes ? 1 : 0;
    vs->m_rotorAngle = rotorAngle;
    return vs;
}
