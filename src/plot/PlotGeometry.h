// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace tavrolin {

// Where the plot lies in the graph window, in plot pixels, as the design
// lays it out: every front-end's drawing, reading and marks take it from
// here.

// The graph window's design height, which the plot, its titles, the pause
// hint and the Close button fill, and the narrowest outer width the plot's
// header and labels fit in.
inline constexpr int kDesignHeight = 453;
inline constexpr int kNarrowestWidth = 640;

// The plot's frame: the time axis from x = kPlotLeft to kPlotRightMargin
// short of the window's right edge, at y = kPlotBottom; the top grid line
// at y = kPlotTop.
inline constexpr int kPlotLeft = 80;
inline constexpr int kPlotRightMargin = 20;
inline constexpr int kPlotTop = 40;
inline constexpr int kPlotBottom = 400;

// The time axis's length for a window of this outer width.
constexpr std::int32_t PlotWidthFor(int outerWidth) {
    return outerWidth - kPlotLeft - kPlotRightMargin;
}

// The time axis's title starts here, under the axis; the equation over the
// plot ends before kEquationEnd in every language (its words are formulas).
inline constexpr int kTimeTitleLeft = 287;
inline constexpr int kEquationEnd = 560;

// The plot as a screen reader's mark finds it: its top runs under the final
// values, which stand above the frame; the rest just outside the frame.
inline constexpr int kMarkTop = 52;
inline constexpr int kMarkHeight = 348;

// The final values' captions over the header: their top, and their left
// edges above the [HI], [I2] and [H2] columns, in that order.
inline constexpr int kFinalValuesTop = 30;
inline constexpr std::array<int, 3> kFinalValueLefts{500, 216, 118};

} // namespace tavrolin
