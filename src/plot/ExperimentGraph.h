// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeptRuns.h"
#include "PlotScene.h"
#include "model/Experiment.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavrolin {

// The experiment up to its last run that could start. With no change in the
// concentrations view, that is RunGraph of the entered values, exactly. After changes: the frame
// over all runs, on the largest of the runs' concentration scales and the last run's arrow scale; a
// marker at each change; the earlier runs drawn at once; then the last run animated as RunGraph
// animates it, paced from delayCount. The plot shows the host's chosen view, and follows a choice
// made during the run. reaction ends as the last run left it. Errors of the
// scales propagate before anything is drawn. Runs kept for comparison are
// drawn behind, on scales grown to hold them.
void RunExperimentGraph(RunHost& host, std::int32_t delayCount, FrameSetting frame,
                        const Experiment& experiment, TReactionState& reaction, TPlotState& plot,
                        const std::vector<KeptRun>& kept = {});

} // namespace tavrolin
