// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "PlotColours.h"
#include "PlotState.h"

#include <array>
#include <cstdint>

namespace tavrolin {

// Where a curve's formula is written at its end: its text box's top-left.
struct CurveLabel {
    const char* Formula;
    std::int32_t X;
    std::int32_t Y;
    Rgb Color;
};

// Box height of a label, and the least distance between two labels' tops.
inline constexpr std::int32_t kCurveLabelHeight = 13;

// The three labels just right of the curves' last points, each centred on
// its curve's end unless another label is there: then the lower one moves
// down until they no longer overlap.
std::array<CurveLabel, 3> CurveLabels(const TPlotState& plot, const PlotColours& colours);

// In colours whose curves differ by more than colour (the projector's), each
// concentration curve is named at its end, on both surfaces; otherwise
// nothing is drawn.
void DrawCurveLabels(Canvas& window, Canvas& copy, const TPlotState& plot,
                     const PlotColours& colours);

} // namespace tavrolin
