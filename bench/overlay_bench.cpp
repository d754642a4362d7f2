// The overlay as the headless renderer draws it: a fresh Qt device context on a 700 x 540 image
// per paint (as the view gets a fresh paint context), then DrawSpeedOverlay. No GL involved; the
// GUI application its fonts need is main's.
#include <benchmark/benchmark.h>

#include <QImage>

#include <memory>

#include "bench/bench_view.h"
#include "overlay/speed_overlay.h"
#include "platform/qt/qt_painter_dc.h"

namespace {
void BM_SpeedOverlay(benchmark::State& state, bool tachometer)
{
    QImage image(kBenchWidth, kBenchHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    auto vs = MakeBenchView(false, 12.5f);
    vs->m_speed = 43.0f;
    vs->m_showAngles = 1;  // fixed mode: the longer text
    vs->m_accelMode = tachometer ? 1 : 0;
    for (auto _ : state) {
        QtPainterDC dc(image);
        DrawSpeedOverlay(*vs, &dc);
    }
}
}  // namespace

BENCHMARK_CAPTURE(BM_SpeedOverlay, text, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SpeedOverlay, tachometer, true)->Unit(benchmark::kMicrosecond);
