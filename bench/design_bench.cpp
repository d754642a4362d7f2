// Building a design's engine at run time (the mesh generator for all fifteen parts, the stroke
// display's dimensions and port tubes): what velkor-render --design and velkor --design pay before
// their first frame, beside the frame costs of frame_bench.cpp. No GL.
#include <benchmark/benchmark.h>

#include "assets/meshgen/designed_engine.h"

namespace {

// K = R / e at the built-in generating radius and width.
void BM_DesignedEngine(benchmark::State& state)
{
    const double k = static_cast<double>(state.range(0)) / 100.0;
    const DesignInput design{kGeneratingRadius, kGeneratingRadius / k, kHousingWidth, kBuiltinDesign.flankInset,
                             kBuiltinDesign.recessVolume};
    long triangles = 0, bytes = 0;
    for (auto _ : state) {
        auto engine = meshgen::DesignedEngine::Make(design);
        if (!engine) {
            state.SkipWithError(engine.Reason().c_str());
            return;
        }
        triangles = bytes = 0;
        for (int p = 0; p < kPartCount; ++p) {
            const MeshDesc& m = (*engine)->Description().meshes[p];
            triangles += m.triangleCount;
            bytes += static_cast<long>(static_cast<size_t>(m.positionCount) * 2 * 3 * sizeof(float) +
                                       static_cast<size_t>(m.triangleCount) * 3 * sizeof(int32_t));
        }
        benchmark::DoNotOptimize(engine);
    }
    state.counters["triangles"] = static_cast<double>(triangles);
    state.counters["mesh_bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_DesignedEngine)->Arg(600)->Arg(685)->Arg(900)->Unit(benchmark::kMillisecond);
