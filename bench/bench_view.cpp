// One offscreen view per benchmark process: the tests' shared view, with the default atlas.
#include "bench/bench_view.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "tests/support/blank_atlas.h"
#include "tests/support/shared_view.h"

// Chooses an atlas, opens the shared offscreen view with it, and builds the view states that
// benchmarks paint there.
std::string BenchAtlasPath()
{
    if (access(VELKOR_DEFAULT_ATLAS, R_OK) == 0)
        return VELKOR_DEFAULT_ATLAS;
    std::fprintf(stderr, "bench: %s: not readable; drawing with a white atlas\n", VELKOR_DEFAULT_ATLAS);
    return BlankAtlasPath();
}

OffscreenView& BenchView()
{
    // Static, so the file check and its notice on stderr happen once, however many benchmarks call
    // this.
    static const std::string atlas = BenchAtlasPath();
    std::string reason;
    OffscreenView* view = SharedView(kBenchWidth, kBenchHeight, atlas.c_str(), &reason);
    // The function returns a reference and so cannot report failure to its caller; the process
    // ends with status 1.
    if (!view) {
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
    // Applied even without strokes, so callers wanting the rest position pass 0.
    vs->m_rotorAngle = rotorAngle;
    return vs;
}
