// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotView.h"
#include "Vessel.h"
#include "ViewScales.h"
#include "model/SixByteReal.h"

#include <cstdint>

namespace tavrolin {

// Where the rates and Q views' curves were left.
struct ViewPens {
    std::int32_t ForwardX = 0;
    std::int32_t ForwardY = 0;
    std::int32_t ReverseX = 0;
    std::int32_t ReverseY = 0;
    std::int32_t QX = 0;
    std::int32_t QY = 0;
    bool QDrawing = false; // the Q curve has a point to go on from
    std::int32_t LabelX = 0;
    std::int32_t LabelY = 0;
    std::int32_t MixedX = 0;
    std::int32_t MixedY = 0;
    bool LabelDrawing = false; // the labelled share has a point to go on from
};

// The molecules view's vessel: where it stands (the widest it can be, for
// the experiment's largest volume) and its molecules as the last step left
// them.
struct VesselView {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    Working MostVolume{};
    bool Still = false; // the molecules stand still: the user asked for less motion
    Vessel Molecules;
};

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
    // What the plot shows, and the scale and pens of a view other than the
    // concentrations (whose own fields above are kept in every view).
    PlotView View = PlotView::Concentrations;
    ViewScale Scale;
    ViewPens Pens;
    VesselView Vessel;
};

// The program's one plot record.
extern TPlotState PlotState;

} // namespace tavrolin
