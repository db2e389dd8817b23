// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "Frame.h"
#include "GraphSession.h"
#include "PlotWords.h"
#include "Vessel.h"
#include "model/Experiment.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

// The vessel as the molecules view shows it after so many steps of an
// experiment, numbered on across the runs as the readings number them: its
// runs start so (ExperimentEnd::Starts) after these changes; still as with
// less motion.
Vessel VesselAfter(const std::vector<TReactionState>& starts,
                   const std::vector<ReactionChange>& changes, int steps, bool still);

// The session's vessel at a step of its readings (the last where step is
// below 0), worked out once and drawn on both canvases where the molecules
// view puts it in a window of the frame's outer width: the moment the
// reading cursor shows. Nothing without readings.
void ShowVesselMoment(Canvas& window, Canvas& copy, const GraphSession& session, int step,
                      bool still, const FrameSetting& frame);

// What the vessel holds, for a screen reader: "In the vessel at 20:00: 23
// H2, 23 I2 and 155 HI molecules, 100 per mol/L. In the hour before, 14
// reactions ran forward and 14 back."
std::string VesselSentence(const Vessel& vessel, std::int32_t elapsedSeconds,
                           const DescriptionPhrases& phrases, std::string_view decimalSeparator);

} // namespace tavrolin
