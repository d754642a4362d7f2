// Frame costs on llvmpipe at 700 x 540: the offscreen view's scene paint (RenderFrame, immediate
// mode), and the same frame's GL commands compiled once into a display list and replayed, the
// reference for the fastest this GL draws the scene. Wall-clock time, since llvmpipe rasterises on its own
// threads; the CPU time is the whole process's, rasteriser threads included.
#include <GL/gl.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "bench/bench_view.h"
#include "bench/gl_census.h"
#include "render/draw_part.h"
#include "render/gl_state.h"
#include "render/scene.h"

namespace {
constexpr float kStrokeRotorAngle = 30.0f;  // a burning and an expanding chamber, flashes, flows

// Frames are timed on the wall clock, with the CPU time of every thread of the process.
void AsFrame(benchmark::internal::Benchmark* b)
{
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

void SetCensusCounters(benchmark::State& state, const FrameCensus& c)
{
    state.counters["triangles"] = static_cast<double>(c.triangles);
    state.counters["vertices"] = static_cast<double>(c.vertices);
    state.counters["batches"] = static_cast<double>(c.batches);
}

// The drawing of RenderFrame between its clear and its glFinish, leaving out the frame advance:
// what the display list holds.
void DrawFrameCommands(ViewState& vs)
{
    glPushMatrix();
    ApplyCamera(vs);
    DrawScene(vs);
    glPopMatrix();
}

void ListFrame(GLuint list)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glCallList(list);
    glFinish();
}

// How many bytes of the two frames differ by more than one step: the reference should draw the
// same picture (llvmpipe's list replay does not quite, see docs/PERFORMANCE.md).
long DifferingBytes(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b)
{
    long n = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        n += std::abs(int(a[i]) - int(b[i])) > 1 ? 1 : 0;
    return n;
}

void BM_EmptyFrame(benchmark::State& state)
{
    BenchView();
    for (auto _ : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glFinish();
    }
}

void BM_RenderFrame(benchmark::State& state, bool strokes)
{
    OffscreenView& view = BenchView();
    auto vs = MakeBenchView(strokes, strokes ? kStrokeRotorAngle : 0.0f);
    const FrameCensus census = CountSubmitted([&] { view.PaintScene(*vs); });
    for (auto _ : state)
        view.PaintScene(*vs);
    SetCensusCounters(state, census);
}

void BM_DisplayList(benchmark::State& state, bool strokes)
{
    OffscreenView& view = BenchView();
    auto vs = MakeBenchView(strokes, strokes ? kStrokeRotorAngle : 0.0f);
    // Second frames on both sides: the current normal and colour a frame leaves behind are
    // what the next one starts from (the gas takes the normal left current).
    view.PaintScene(*vs);
    view.PaintScene(*vs);
    const std::vector<uint8_t> immediate = view.ReadScene();

    const GLuint list = glGenLists(1);
    FrameCensus census;
    glNewList(list, GL_COMPILE);
    census = CountSubmitted([&] { DrawFrameCommands(*vs); });
    glEndList();
    ListFrame(list);
    ListFrame(list);
    const long differing = DifferingBytes(immediate, view.ReadScene());

    for (auto _ : state)
        ListFrame(list);
    glDeleteLists(list, 1);
    SetCensusCounters(state, census);
    state.counters["differing_bytes"] = static_cast<double>(differing);
}

// One catalogue part alone under the default camera, as the scene draws it (material bracket
// included): where the frame's time goes, part by part.
void BM_Part(benchmark::State& state, PartId id)
{
    BenchView();
    auto vs = MakeBenchView(false, 0.0f);
    const FrameAlphas alphas{vs->m_housingAlpha, vs->m_intakeAlpha, vs->m_exhaustAlpha};
    const auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushMatrix();
        ApplyCamera(*vs);
        DrawPart(GetPart(id), alphas);
        glPopMatrix();
        glFinish();
    };
    const FrameCensus census = CountSubmitted(frame);
    for (auto _ : state)
        frame();
    SetCensusCounters(state, census);
}

}  // namespace

BENCHMARK(BM_EmptyFrame)->Apply(AsFrame);
BENCHMARK_CAPTURE(BM_RenderFrame, scene, false)->Apply(AsFrame);
BENCHMARK_CAPTURE(BM_DisplayList, scene, false)->Apply(AsFrame);
BENCHMARK_CAPTURE(BM_RenderFrame, strokes_rho30, true)->Apply(AsFrame);
BENCHMARK_CAPTURE(BM_DisplayList, strokes_rho30, true)->Apply(AsFrame);

// After the whole frames, in catalogue order.
namespace {
const bool g_partsRegistered = [] {
    for (int i = 0; i < kPartCount; ++i) {
        const auto id = static_cast<PartId>(i);
        benchmark::RegisterBenchmark((std::string("BM_Part/") + PartName(id)).c_str(), BM_Part, id)->Apply(AsFrame);
    }
    return true;
}();
}  // namespace
