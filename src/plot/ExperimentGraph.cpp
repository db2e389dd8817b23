// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentGraph.h"

#include "Animation.h"
#include "Scales.h"

namespace tavrolin {

void DrawChangeMarkers(Canvas& window, Canvas& copy, const std::vector<ChangeMarker>& markers,
                       const TPlotState& plot, const PlotColours& colours) {
    for (const ChangeMarker& marker : markers) {
        const std::int32_t x = PlotX(marker.ElapsedSeconds, plot.PlotWidth, plot.Runs);
        OnBoth(window, copy, [&](Canvas& c) {
            c.SetPenColor(colours.Text);
            c.SetPenWidth(1);
            c.SetPenStyle(PenStyle::Solid);
            c.MoveTo(x, 400);
            c.LineTo(x, 40);
            c.SetFont({"Arial", 9, false, colours.Text});
            c.TextOut(x + 3, 48, marker.Label);
        });
    }
    // As the frame left them for the curves.
    OnBoth(window, copy, [&](Canvas& c) {
        c.SetPenStyle(PenStyle::Dotted);
        c.SetPenWidth(colours.CurveWidth);
    });
}

void RunExperimentGraph(RunHost& host, std::int32_t delayCount, FrameSetting frame,
                        const Experiment& experiment, TReactionState& reaction, TPlotState& plot) {
    const std::vector<TReactionState> starts = RunStarts(experiment);
    if (starts.size() <= 1) {
        reaction = experiment.Entered;
        RunGraph(host, delayCount, std::move(frame), reaction, plot);
        return;
    }
    const SixByteReal arrowScale = ArrowScaleFor(starts.back());
    SixByteReal yMax = YMaxFor(starts.front());
    std::vector<ChangeMarker> markers;
    for (std::size_t run = 1; run < starts.size(); ++run) {
        const SixByteReal runYMax = YMaxFor(starts[run]);
        if (LoadSixByteReal(runYMax) > LoadSixByteReal(yMax)) {
            yMax = runYMax;
        }
        markers.push_back({starts[run].ElapsedSeconds,
                           ChangeLabel(experiment.Changes[run - 1], frame.DecimalSeparator)});
    }
    plot.ArrowScale = arrowScale;
    plot.YMax = yMax;
    plot.Runs = static_cast<std::int32_t>(starts.size());
    plot.SkipI2 = false;
    plot.FirstPoint = true;

    frame.ProcessMessages = [&host] { host.ProcessMessages(); };
    DrawFrame(host.WindowCanvas(), host.CopyCanvas(), frame, plot);
    DrawChangeMarkers(host.WindowCanvas(), host.CopyCanvas(), markers, plot, frame.Colours);
    // The runs already made, at once; each curve runs on across a change, so
    // a gas added or removed shows as a jump at its marker.
    for (std::size_t run = 0; run + 1 < starts.size(); ++run) {
        TReactionState replay = starts[run];
        for (int step = 1; step <= kRunSteps && StepReaction(replay); ++step) {
            PlotStep(host.WindowCanvas(), host.CopyCanvas(), replay, plot, frame.Colours);
        }
    }
    reaction = starts.back();
    AnimateReaction(host, PumpCount(delayCount), frame.DecimalSeparator, reaction, plot,
                    frame.Colours);
}

} // namespace tavrolin
