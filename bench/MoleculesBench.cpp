// SPDX-License-Identifier: GPL-3.0-or-later
// The molecules view's frames on a window surface of 1920 x 1080 pixels:
// what a run does between two pictures of the vessel (ten steps of the
// model, the strip's curves and the molecules) and the picture itself, for
// the vessel of 1 1 0 (200 molecules), of 2 2 2 (600) and the fullest
// (1000); and a whole run drawn unpaced in the view, against its three
// seconds.
#include "model/Reaction.h"
#include "plot/Animation.h"
#include "plot/GraphSession.h"
#include "plot/PlotScene.h"
#include "plot/PlotState.h"
#include "plot/VesselPicture.h"
#include "plot/ViewCurves.h"
#include "toolkit/AxisTitle.h"
#include "toolkit/ImageRunHost.h"
#include "toolkit/PainterCanvas.h"

#include <benchmark/benchmark.h>

namespace {

using namespace tavrolin;

TReactionState Entered(int h2, int i2, int hi) {
    TReactionState reaction;
    StoreSixByteReal(reaction.H2Initial, FromInteger(h2));
    StoreSixByteReal(reaction.I2Initial, FromInteger(i2));
    StoreSixByteReal(reaction.HIInitial, FromInteger(hi));
    StoreSixByteReal(reaction.TempKelvin, Exact(623.0L));
    return reaction;
}

// The argument is the molecules' number: the starts that give it.
TReactionState StartFor(int molecules) {
    if (molecules == 1000) {
        return Entered(3, 3, 4);
    }
    if (molecules == 600) {
        return Entered(2, 2, 2);
    }
    return Entered(1, 1, 0);
}

// Ten steps and the vessel's picture, from the middle of the run, where the
// reactions go on both ways: the main thread's work for one picture of the
// vessel. The arguments: the molecules, and the zoom in percent on a screen
// of 1920 x 1080 (100: a window 1920 wide; 225: Fit to Screen, a window 853
// wide at 2.25 device pixels a pixel).
void BM_MoleculesFrame(benchmark::State& bench) {
    const int molecules = static_cast<int>(bench.range(0));
    const double ratio = static_cast<double>(bench.range(1)) / 100;
    const int outer = static_cast<int>(1920 / ratio);
    TReactionState reaction = StartFor(molecules);
    InitReaction(reaction);
    TPlotState plot;
    plot.View = PlotView::Molecules;
    StoreSixByteReal(plot.YMax, Exact(16.0L));
    plot.PlotWidth = PlotWidthFor(StripOuterWidth(outer));
    plot.PlotHeight = 360;
    plot.FirstPoint = true;
    PlaceVessel(plot.Vessel, outer, {Exact(1.0L)});
    plot.Vessel.Molecules = Vessel(reaction, {});
    plot.Vessel.Molecules.StartRun(reaction, Exact(1.0L));
    PainterCanvas window(FontSpec{"Arial", 9, false, kBlack}, kSilver);
    window.Resize(QSize(outer, static_cast<int>(1080 / ratio)), ratio);
    PainterCanvas copy(FontSpec{"Arial", 9, false, kBlack}, kSilver);
    copy.Resize(QSize(outer, static_cast<int>(1080 / ratio)), ratio);
    FrameSetting frame;
    frame.OuterWidth = outer;
    frame.TextWidth = TextWidth;
    for (int step = 0; step < 600; ++step) {
        StepReaction(reaction);
        PlotViewStep(window, copy, reaction, plot, kDesignColours);
    }
    benchmark::DoNotOptimize(plot.Vessel.Molecules.Count(Gas::HI));
    for (auto _ : bench) {
        for (int step = 0; step < 10; ++step) {
            if (reaction.ElapsedSeconds >= kRunSteps * 60) {
                bench.PauseTiming();
                reaction = StartFor(molecules);
                InitReaction(reaction);
                plot.FirstPoint = true;
                bench.ResumeTiming();
            }
            StepReaction(reaction);
            PlotViewStep(window, copy, reaction, plot, kDesignColours);
        }
        DrawVessel(window, plot.Vessel, frame);
    }
    bench.counters["molecules"] = static_cast<double>(plot.Vessel.Molecules.Molecules().size());
}
BENCHMARK(BM_MoleculesFrame)
    ->ArgsProduct({{200, 600, 1000}, {100, 225}})
    ->Unit(benchmark::kMillisecond);

// A whole run drawn in the molecules view without pacing: 120 pictures of
// the vessel, the strip's curves, and the finished copy.
void BM_MoleculesRun(benchmark::State& bench) {
    GraphSession session(PainterLettering());
    session.Start(StartFor(static_cast<int>(bench.range(0))));
    const RunLook look{1920, 1.0, kDesignColours, {}};
    for (auto _ : bench) {
        bench.PauseTiming();
        TReactionState reaction;
        TPlotState plot;
        ImageRunHost host(1920, 1080, 1.0, kDesignColours, PlotView::Molecules);
        bench.ResumeTiming();
        session.Run(host, 0, look, reaction, plot);
        benchmark::DoNotOptimize(host.Overflowed());
    }
}
BENCHMARK(BM_MoleculesRun)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
