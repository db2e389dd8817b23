// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentGraph.h"

#include "Animation.h"
#include "Scales.h"

namespace tavrolin {

void RunExperimentGraph(RunHost& host, std::int32_t delayCount, FrameSetting frame,
                        const Experiment& experiment, TReactionState& reaction, TPlotState& plot,
                        const std::vector<KeptRun>& kept) {
    frame.ProcessMessages = [&host] { host.ProcessMessages(); };
    PlotScene scene{std::move(frame), RunStarts(experiment), {}, kept, {}, {}};
    scene.Volumes = RunVolumes(experiment.Changes, scene.Starts.size());
    if (scene.Starts.size() <= 1) {
        reaction = experiment.Entered;
        SetUpScales(reaction, plot);
        scene.Starts = {reaction};
    } else {
        const std::vector<TReactionState>& starts = scene.Starts;
        const SixByteReal arrowScale = ArrowScaleFor(starts.back());
        SixByteReal yMax = YMaxFor(starts.front());
        for (std::size_t run = 1; run < starts.size(); ++run) {
            const SixByteReal runYMax = YMaxFor(starts[run]);
            if (LoadSixByteReal(runYMax) > LoadSixByteReal(yMax)) {
                yMax = runYMax;
            }
            scene.Markers.push_back(
                {starts[run].ElapsedSeconds,
                 ChangeLabel(experiment.Changes[run - 1], scene.Frame.DecimalSeparator)});
        }
        plot.ArrowScale = arrowScale;
        plot.YMax = yMax;
        plot.Runs = static_cast<std::int32_t>(starts.size());
        reaction = starts.back();
    }
    FitScalesToKept(kept, plot);
    plot.View = host.WantedView();
    DrawScene(host, scene, plot, 0);
    AnimateReaction(host, PumpCount(delayCount), scene.Frame.DecimalSeparator, reaction, plot,
                    scene.Frame.Colours, &scene);
}

} // namespace tavrolin
