// One offscreen view per benchmark process. The atlas is the default image.dat next to the
// executable (make-atlas writes it there).
#include "bench/bench_view.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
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
}  // namespace

std::string DefaultAtlasPath() { return ExecutableDir() + "/image.dat"; }

std::string BenchAtlasPath()
{
    const std::string atlas = DefaultAtlasPath();
    if (access(atlas.c_str(), R_OK) == 0)
        return atlas;
    std::fprintf(stderr, "bench: %s: not readable; drawing with a white atlas\n", atlas.c_str());
    // An empty file decodes to a white, opaque atlas: same size, same mipmap chain. It stays until
    // the process ends.
    static const struct BlankFile {
        std::string path;
        BlankFile()
        {
            char name[] = "/tmp/velkor-bench-atlas-XXXXXX";
            const int fd = mkstemp(name);
            if (fd >= 0) {
                close(fd);
                path = name;
            }
        }
        ~BlankFile()
        {
            if (!path.empty())
                unlink(path.c_str());
        }
    } blank;
    return blank.path;
}

OffscreenView& BenchView()
{
    static OffscreenView* view = nullptr;  // lives as long as the process
    if (view)
        return *view;
    view = new OffscreenView;
    const std::unique_ptr<ViewState> scratch = NewViewState();  // the atlas's texels; the GL texture stays
    std::string reason;
    if (!view->Create(*scratch, kBenchWidth, kBenchHeight, BenchAtlasPath().c_str(), &reason)) {
        std::fprintf(stderr, "bench: %s\n", reason.c_str());
        std::exit(1);
    }
    return *view;
}

std::unique_ptr<ViewState> MakeBenchView(bool strokes, float rotorAngle)
{
    std::unique_ptr<ViewState> vs = NewViewState();
    vs->m_clientHeight = kBenchHeight;
    vs->m_showStrokes = strokes ? 1 : 0;
    vs->m_rotorAngle = rotorAngle;
    return vs;
}
