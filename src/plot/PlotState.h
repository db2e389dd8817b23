// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SixByteReal.h"

#include <cstdint>

namespace tavrolin {

// The scales of the plot and where each curve's pen was left. Every field is
// written at the start of a run before it is read.
struct TPlotState {
    SixByteReal YMax;       // concentration at the top of the plot, y = 40
    SixByteReal ArrowScale; // pixels per unit of rate; the larger start rate is 200 pixels
    std::int32_t PlotHeight = 0;
    std::int32_t PlotWidth = 0; // time axis length from x = 80
    std::int32_t LastH2X = 0;
    std::int32_t LastH2Y = 0;
    std::int32_t LastI2X = 0; // drawn or skipped
    std::int32_t LastI2Y = 0;
    std::int32_t LastHIX = 0;
    std::int32_t LastHIY = 0;
    bool FirstPoint = false; // the next plotted point starts the three curves
    bool SkipI2 = false;     // the next I2 segment is not drawn
    // The time axis spans this many runs of twenty hours: 1 until an
    // experiment's first change.
    std::int32_t Runs = 1;
};

// The program's one plot record.
extern TPlotState PlotState;

} // namespace tavrolin
