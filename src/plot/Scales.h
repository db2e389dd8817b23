// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotState.h"
#include "model/Reaction.h"

namespace tavrolin {

// Starts the model (InitReaction) and sizes the plot from its starting state:
// ArrowScale maps the larger starting rate to 200 pixels, YMax is the
// balance's upper bound raised to a multiple of 0.25. An arithmetic error
// (both starting rates below the format, or 200 / rate too large) propagates
// and leaves ArrowScale, YMax and both flags as they were.
void SetUpScales(TReactionState& reaction, TPlotState& plot);

} // namespace tavrolin
