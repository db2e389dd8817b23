// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing of one run without pacing: the frame and all 1200 steps with
// their arrows, on a window surface and a copy of 1920 x 1080 pixels; and of
// an experiment's last run after four changes, which first draws the four
// runs before it at once, in each view; and a view chosen at the last step
// of that experiment, which draws all five runs again at once.
#include "model/Reaction.h"
#include "plot/Animation.h"
#include "plot/ExperimentGraph.h"
#include "plot/GraphSession.h"
#include "plot/PlotScene.h"
#include "plot/PlotState.h"
#include "plot/Scales.h"
#include "toolkit/AxisTitle.h"
#include "toolkit/ImageRunHost.h"

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <utility>

namespace {

using namespace tavrolin;

// 1 1 0 at 350 degrees C.
TReactionState Entered() {
    TReactionState reaction;
    StoreSixByteReal(reaction.H2Initial, Exact(1.0L));
    StoreSixByteReal(reaction.I2Initial, Exact(1.0L));
    StoreSixByteReal(reaction.HIInitial, Exact(0.0L));
    StoreSixByteReal(reaction.TempKelvin, Exact(623.0L));
    return reaction;
}

ReactionChange Change(ChangeKind kind, Gas gas, Working value) {
    ReactionChange change{kind, gas, {}};
    StoreSixByteReal(change.Value, value);
    return change;
}

// The window 1920 pixels wide, in the design's colours.
FrameSetting FullHdFrame(const Bitmap& axisTitle) {
    FrameSetting frame;
    frame.OuterWidth = 1920;
    frame.ButtonFace = kSilver;
    frame.AxisTitle = &axisTitle;
    return frame;
}

void BM_DrawFullRun(benchmark::State& bench) {
    const Bitmap axisTitle = MakeAxisTitle();
    const FrameSetting frame = FullHdFrame(axisTitle);
    for (auto _ : bench) {
        bench.PauseTiming();
        TReactionState reaction = Entered();
        TPlotState plot;
        ImageRunHost host(1920, 1080);
        bench.ResumeTiming();
        RunGraph(host, 0, frame, reaction, plot);
        benchmark::DoNotOptimize(host.Overflowed());
    }
}
BENCHMARK(BM_DrawFullRun)->Unit(benchmark::kMillisecond);

Experiment FiveRuns() {
    return {Entered(),
            {Change(ChangeKind::Add, Gas::H2, Exact(0.5L)),
             Change(ChangeKind::Temperature, Gas::H2, Exact(400.0L)),
             Change(ChangeKind::Volume, Gas::H2, Exact(0.5L)),
             Change(ChangeKind::Remove, Gas::HI, Exact(0.5L))}};
}

// The argument is the view: 0 concentrations, 1 rates, 2 Q and K.
void BM_DrawExperimentOfFiveRuns(benchmark::State& bench) {
    GraphSession session(PainterLettering());
    session.Start(FiveRuns());
    const RunLook look{1920, 1.0, kDesignColours, {}};
    const PlotView view = kPlotViews.at(static_cast<std::size_t>(bench.range(0)));
    for (auto _ : bench) {
        bench.PauseTiming();
        TReactionState reaction;
        TPlotState plot;
        ImageRunHost host(1920, 1080, 1.0, kDesignColours, view);
        bench.ResumeTiming();
        session.Run(host, 0, look, reaction, plot);
        benchmark::DoNotOptimize(host.Overflowed());
    }
}
BENCHMARK(BM_DrawExperimentOfFiveRuns)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A view chosen at the last step of the five runs: both surfaces cleared and
// the whole experiment drawn again in it, as the window does between two
// steps.
void BM_SwitchViewAtTheLastStep(benchmark::State& bench) {
    const Bitmap axisTitle = MakeAxisTitle();
    std::map<std::pair<std::string, int>, Bitmap> titles;
    PlotScene scene{FullHdFrame(axisTitle), RunStarts(FiveRuns()), {}, {}, {}, {}};
    scene.Frame.TitleFor = [&titles](const std::string& text, int height) {
        auto found = titles.find({text, height});
        if (found == titles.end()) {
            found = titles.emplace(std::pair(text, height), MakeAxisTitle(text, height, 1.0)).first;
        }
        return &found->second;
    };
    for (auto _ : bench) {
        bench.PauseTiming();
        ImageRunHost host(1920, 1080);
        TPlotState plot;
        plot.YMax = YMaxFor(scene.Starts.front());
        plot.ArrowScale = ArrowScaleFor(scene.Starts.back());
        plot.Runs = static_cast<std::int32_t>(scene.Starts.size());
        bench.ResumeTiming();
        SwitchView(host, scene, PlotView::Rates, plot, 1200, &scene.Starts.back());
        benchmark::DoNotOptimize(plot.Pens.ForwardY);
    }
}
BENCHMARK(BM_SwitchViewAtTheLastStep)->Unit(benchmark::kMillisecond);

} // namespace
