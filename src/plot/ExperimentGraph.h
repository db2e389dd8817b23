// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Frame.h"
#include "PlotState.h"
#include "RunHost.h"
#include "model/Experiment.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrolin {

// Where a change was made and what its marker says.
struct ChangeMarker {
    std::int32_t ElapsedSeconds = 0;
    std::string Label;
};

// A vertical line in the text colour at each change, its label at the top.
void DrawChangeMarkers(Canvas& window, Canvas& copy, const std::vector<ChangeMarker>& markers,
                       const TPlotState& plot, const PlotColours& colours);

// The experiment up to its last run that could start. With no change, that
// is RunGraph of the entered values, exactly. After changes: the frame over
// all runs, on the largest of the runs' concentration scales and the last
// run's arrow scale; a marker at each change; the earlier runs drawn at once;
// then the last run animated as RunGraph animates it, paced from
// delayCount. reaction ends as the last run left it. Errors of the scales
// propagate before anything is drawn.
void RunExperimentGraph(RunHost& host, std::int32_t delayCount, FrameSetting frame,
                        const Experiment& experiment, TReactionState& reaction, TPlotState& plot);

} // namespace tavrolin
