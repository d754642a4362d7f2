// The CPU-only steps of a frame: the animation advance and the six chamber outlines. No GL.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/view_state.h"
#include "render/chamber_outlines.h"

namespace {
std::unique_ptr<ViewState> RunningView()
{
    auto vs = NewViewState();
    vs->m_speed = 10.0f;  // an ordinary running speed
    vs->m_accelMode = 1;  // the decay branch runs too
    vs->m_spinDir = 1;    // and the camera spin
    vs->m_spinStep = 1.0f;
    return vs;
}

void BM_AdvanceFrame(benchmark::State& state)
{
    auto vs = RunningView();
    for (auto _ : state) {
        AdvanceFrame(*vs);
        vs->m_speed = 10.0f;  // keep it above idle, so every iteration takes the same branches
        benchmark::DoNotOptimize(vs->m_rotorAngle);
    }
}

void BM_ChamberOutlines(benchmark::State& state)
{
    auto vs = RunningView();
    for (auto _ : state) {
        vs->m_rotorAngle = vs->m_rotorAngle >= 350.0f ? 0.0f : vs->m_rotorAngle + 10.0f;
        DeriveShaftAngle(*vs);
        ComputeFrontChamberOutline(*vs, 0.0f, 1);
        ComputeFrontChamberOutline(*vs, 120.0f, 2);
        ComputeFrontChamberOutline(*vs, 240.0f, 3);
        ComputeRearChamberOutline(*vs, 0.0f, 1);
        ComputeRearChamberOutline(*vs, 120.0f, 2);
        ComputeRearChamberOutline(*vs, 240.0f, 3);
        benchmark::ClobberMemory();
    }
}
}  // namespace

BENCHMARK(BM_AdvanceFrame);
BENCHMARK(BM_ChamberOutlines);
