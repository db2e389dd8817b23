// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotState.h"
#include "model/Reaction.h"

namespace tavrolin {

// Starts the model (InitReaction) and sizes the plot from its starting state:
// ArrowScale maps the larger starting rate to 200 pixels, YMax is the
// balance's upper bound raised to a multiple of 0.25; the plot is one run of
// concentrations. An arithmetic error
// (both starting rates below the format, or 200 / rate too large) propagates
// and leaves ArrowScale, YMax and both flags as they were.
void SetUpScales(TReactionState& reaction, TPlotState& plot);

// The two rules of SetUpScales for a run's starting state, after its
// InitReaction. ArrowScaleFor throws where the larger rate is zero or 200 /
// rate does not fit six bytes.
SixByteReal ArrowScaleFor(const TReactionState& start);
SixByteReal YMaxFor(const TReactionState& start);

} // namespace tavrolin
