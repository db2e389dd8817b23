// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of one run without pacing: the frame and all 1200 steps with
// their arrows, on a window surface and a copy of 1920 x 1080 pixels.
#include "model/ArithmeticEnvironment.h"
#include "model/Reaction.h"
#include "plot/Animation.h"
#include "plot/PlotState.h"
#include "toolkit/AxisTitle.h"
#include "toolkit/ImageRunHost.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace tavrolin;

void BM_DrawFullRun(benchmark::State& bench) {
    const Bitmap axisTitle = MakeAxisTitle();
    FrameSetting frame;
    frame.OuterWidth = 1920;
    frame.ButtonFace = kSilver;
    frame.AxisTitle = &axisTitle;
    for (auto _ : bench) {
        bench.PauseTiming();
        TReactionState reaction;
        StoreSixByteReal(reaction.H2Initial, Exact(1.0L));
        StoreSixByteReal(reaction.I2Initial, Exact(1.0L));
        StoreSixByteReal(reaction.HIInitial, Exact(0.0L));
        StoreSixByteReal(reaction.TempKelvin, Exact(623.0L));
        TPlotState plot;
        ImageRunHost host(1920, 1080);
        bench.ResumeTiming();
        RunGraph(host, 0, frame, reaction, plot);
        benchmark::DoNotOptimize(host.Overflowed());
    }
}
BENCHMARK(BM_DrawFullRun)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (!EstablishArithmeticEnvironment()) {
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv); // fonts
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
