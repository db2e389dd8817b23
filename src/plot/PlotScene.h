// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Frame.h"
#include "KeptRuns.h"
#include "KeyLayout.h"
#include "PlotState.h"
#include "RunHost.h"
#include "model/Reaction.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrolin {

// Where a change was made and what its marker says.
struct ChangeMarker {
    std::int32_t ElapsedSeconds = 0;
    std::string Label;
};

// A vertical line in the text colour at each change, its label at the top
// where the layout puts it.
void DrawChangeMarkers(Canvas& window, Canvas& copy, const std::vector<ChangeMarker>& markers,
                       const KeyLayout& layout, const TPlotState& plot, const PlotColours& colours);

// What it takes to draw a run's plot afresh in any view, up to any step: the
// frame's setting, the state that starts each run (the last one the run
// being animated), the changes' markers and the runs kept for comparison.
struct PlotScene {
    FrameSetting Frame;
    std::vector<TReactionState> Starts;
    std::vector<ChangeMarker> Markers;
    std::vector<KeptRun> Kept;
    // What the rates and Q views fit their scales to, worked out once by
    // the first drawing in one of them.
    mutable std::vector<RunRange> Ranges;
    // Each run's vessel volume, times the first run's (RunVolumes); none:
    // every run in the first run's.
    std::vector<Working> Volumes;
};
const std::vector<RunRange>& RangesOf(const PlotScene& scene);

// The plot in plot.View with the last run drawn up to its step steps: the
// frame (with the view's axis), the view's legend, the markers, the kept
// runs (in the concentrations view), then the earlier runs and those steps
// at once. Leaves the pens where the last step
// left them. In the concentrations view with neither markers nor earlier
// runs this is DrawFrame, call for call.
void DrawScene(RunHost& host, const PlotScene& scene, TPlotState& plot, int steps);

// The plot shown in another view during a run: both canvases cleared, the
// scene drawn up to the step the run has reached, and the rate arrows drawn
// again as they were last drawn (arrowsOf the state then, if they were).
void SwitchView(RunHost& host, const PlotScene& scene, PlotView view, TPlotState& plot, int steps,
                const TReactionState* arrowsOf);

} // namespace tavrolin
