// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "Frame.h"
#include "PlotState.h"

#include <vector>

namespace tavrolin {

// The molecules view shares the plot between a strip of the three
// concentration curves on the left, two fifths of the plot's width, on a
// frame of its own, and the vessel right of it.
// The outer width whose frame is the strip, for a window of outerWidth.
int StripOuterWidth(int outerWidth);
// The time axis's length in a view: the strip's in the molecules view, else
// the plot's.
int TimeAxisWidth(PlotView view, int outerWidth);

// Where the vessel stands in a window of outerWidth: right of the strip to
// the plot's right end, as wide as the largest of the runs' volumes needs.
void PlaceVessel(VesselView& vessel, int outerWidth, const std::vector<Working>& volumes);

// The vessel with its molecules as they are: its walls (as wide as its
// volume needs), each molecule as two joined atoms in its gas's colour
// (iodine larger than hydrogen), a labelled iodine atom with a white
// centre, a molecule a reaction has just made in a ring; above, how many
// molecules of each gas there are; below, the reactions each way in the last
// hour. Leaves the canvas's fill colour as it found it.
void DrawVessel(Canvas& canvas, const VesselView& vessel, const FrameSetting& frame);

} // namespace tavrolin
