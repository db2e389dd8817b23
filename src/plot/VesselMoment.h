// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "Frame.h"
#include "PlotWords.h"
#include "Vessel.h"
#include "model/Experiment.h"

#include <string>
#include <string_view>

namespace tavrolin {

// The experiment's vessel as the molecules view shows it after so many
// steps, numbered on across the runs as the readings number them; still as
// with less motion.
Vessel VesselAfter(const Experiment& experiment, int steps, bool still);

// The vessel after so many steps drawn where the molecules view puts it in
// a window of the frame's outer width, over what the view drew there: the
// moment the reading cursor chooses.
void DrawVesselAfter(Canvas& canvas, const Experiment& experiment, int steps, bool still,
                     const FrameSetting& frame);

// What the vessel holds, for a screen reader: "In the vessel at 20:00: 23
// H2, 23 I2 and 155 HI molecules, 100 per mol/L. In the hour before, 14
// reactions ran forward and 14 back."
std::string VesselSentence(const Vessel& vessel, std::int32_t elapsedSeconds,
                           const DescriptionPhrases& phrases, std::string_view decimalSeparator);

} // namespace tavrolin
