// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "Frame.h"
#include "KeyLayout.h"
#include "PlotColours.h"
#include "PlotState.h"
#include "PlotWords.h"
#include "ViewScales.h"
#include "model/Reaction.h"

#include <vector>

namespace tavrolin {

// Extends the curves of the plot's view to the state after a step, on both
// canvases: PlotStep in the concentrations view. The other views compute
// the concentrations' points all the same, so that a run whose point leaves
// the pixel range ends at that step in every view.
// - Rates: the forward rate solid in the I2 colour, the reverse rate dashed
//   in the HI colour over it, so both show where they meet.
// - Q: Q on its logarithmic scale in the I2 colour, lifted where Q is
//   undefined, at the bottom edge where it is 0 and the top where infinite.
// A rate or Q beyond the scale runs dashed along the edge it passed.
void PlotViewStep(Canvas& window, Canvas& copy, const TReactionState& reaction, TPlotState& plot,
                  const PlotColours& colours);
// Where a run starts with Q of 0 or infinity, the Q view's curve goes to
// that edge at the run's start, and its first step joins it from there.
void PlotViewStart(Canvas& window, Canvas& copy, const TReactionState& start, TPlotState& plot,
                   const PlotColours& colours);

// The width of the view's legend (none in the concentrations view), and
// where it stands with no marker in the way: at the top right of the plot,
// moved left as far as its longest line needs to end within the plot where
// the frame measures its words.
int LegendWidth(const TPlotState& plot, const FrameSetting& frame);
std::int32_t LegendLeft(const TPlotState& plot, const FrameSetting& frame);

// Where a run starts with Q of 0 or infinity: its value at that edge (below
// the markers' labels at the top), on its box of the background. Drawn with
// the key, and again over the finished curves, so that a curve rising from
// Q = 0 passes behind its mark.
void DrawEdgeMarks(Canvas& window, Canvas& copy, const std::vector<TReactionState>& starts,
                   const TPlotState& plot, const PlotColours& colours);

// What the rates or Q view draws besides its curves: the legend where the
// layout puts it; in the Q view the K line of each run (one pixel, in the
// text colour, stepping at a change of temperature, named with its value)
// and the value at the edge where a run starts with Q of 0 or infinity.
// starts are the runs' starting states; the frame gives the words.
void DrawViewKey(Canvas& window, Canvas& copy, const ViewAxis& axis,
                 const std::vector<TReactionState>& starts, const TPlotState& plot,
                 const PlotColours& colours, const FrameSetting& frame, const KeyLayout& layout);

} // namespace tavrolin
