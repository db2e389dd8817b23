// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotGeometry.h"

namespace tavrolin {

// Zooms are percentages: 100 draws the design's pixels as they are.
inline constexpr int kSmallestZoom = 100;
inline constexpr int kLargestZoom = 400;

// The next step up or down from percent (100, 125, 150, 175, 200, 250, 300,
// 400), staying at the ends; a percent between steps goes to the nearer step
// in that direction.
int ZoomInStep(int percent);
int ZoomOutStep(int percent);

// The largest zoom, in whole percent, at which a window of this client
// height and outer width (in screen pixels) shows the whole design height
// and keeps at least the narrowest outer width, within the smallest and
// largest zoom.
int FitZoom(int clientHeight, int outerWidth);

// percent, lowered where it would leave less than the narrowest outer width.
int ZoomWithin(int percent, int outerWidth);

} // namespace tavrolin
