// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "Frame.h"
#include "PlotState.h"
#include "PlotWords.h"
#include "RunHost.h"
#include "model/Reaction.h"
#include "model/Translatable.h"

#include <cstdint>
#include <string_view>

namespace tavrolin {

struct PlotScene;

inline constexpr std::string_view kPlotOverflowMessage =
    Translatable("Animation", "The concentration and temperature data you have entered cannot be "
                              "plotted as it causes a mathematical overflow error.");

// The x of the three curves after a step: 80 + the elapsed share of the plot
// width, through the rounded factors 1/60 and 1/1200, for a time axis of
// runs times twenty hours (the division by one run is exact).
std::int32_t PlotX(std::int32_t elapsedSeconds, std::int32_t plotWidth, std::int32_t runs = 1);
// The y of a concentration: 400 at zero, 40 at YMax, unclipped beyond.
std::int32_t PlotY(const SixByteReal& concentration, const TPlotState& plot);

// A curve's last point, where its next segment starts.
struct CurveEnd {
    std::int32_t& X;
    std::int32_t& Y;
};

// Extends a curve from its last point to (x, y) on both canvases, unless
// the segment is skipped (draw false); a first point starts the curve there.
void ExtendCurve(Canvas& window, Canvas& copy, CurveEnd last, std::int32_t x, std::int32_t y,
                 bool firstPoint, bool draw, Rgb color, int width);

// The pen as the frame leaves it for the curves: dotted (which the curves'
// widths draw solid) and as wide as the curves.
void LeaveCurvePen(Canvas& window, Canvas& copy, const PlotColours& colours);

// Extends the H2, I2 and HI curves to the state after a step, on both canvases.
void PlotStep(Canvas& window, Canvas& copy, const TReactionState& reaction, TPlotState& plot,
              const PlotColours& colours = kDesignColours);
// Erases the arrow band and draws the forward and reverse rate arrows.
void DrawRateArrows(Canvas& window, Canvas& copy, const TReactionState& reaction,
                    const TPlotState& plot, const PlotColours& colours = kDesignColours);

// A final value's caption under the plot: "[1.547]", three decimals, right
// aligned in five characters.
std::string FinalValueCaption(const SixByteReal& value, std::string_view decimalSeparator);

// The line "350 °C   K = 46.54   Q = 46.54" right of the time-axis title, on
// both canvases: the run's temperature, the equilibrium constant at it and
// the quotient of the state, two decimals each (Q "0" or "∞" at either end,
// blank where undefined),
// then the words for 1-second steps where the run was made of them.
std::string EquilibriumLine(const TReactionState& reaction, std::string_view decimalSeparator,
                            std::string_view oneSecondSteps = kOneSecondSteps);
// On the title's line at x: the design's 400 is far enough right of "Time
// (hours)" at any width; a longer title moves it right, a line too long for
// the window left as far as the title allows (EquilibriumLineX).
inline constexpr int kEquilibriumLineX = 400;
void DrawEquilibriumLine(Canvas& window, Canvas& copy, const TReactionState& reaction,
                         std::string_view decimalSeparator,
                         const PlotColours& colours = kDesignColours, int x = kEquilibriumLineX,
                         std::string_view oneSecondSteps = kOneSecondSteps);
int EquilibriumLineX(const FrameSetting& frame, std::string_view line);

// Steps the model up to 1200 times, plotting each step, redrawing the arrows
// after every counter value divisible by 10 and pacing each step with at
// most pumpCount + 1 message-processing calls, on the host's clock where it
// has one (RunPacer), or the pause hold. Ends with the copy, the
// final values and the equilibrium line; a plotting overflow ends it with the
// overflow message instead.
// Finally closes the window if a close was requested.
// With a scene, the steps are drawn in plot.View, and a view the host wants
// instead is taken up between two steps (also while held): the plot is drawn
// afresh in it up to the step reached, and the run goes on.
void AnimateReaction(RunHost& host, std::int32_t pumpCount, std::string_view decimalSeparator,
                     TReactionState& reaction, TPlotState& plot,
                     const PlotColours& colours = kDesignColours, const PlotScene* scene = nullptr);

// The message-processing calls after each step, less the one always made:
// DelayCount x 50, in 32-bit arithmetic as the count always was.
constexpr std::int32_t PumpCount(std::int32_t delayCount) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(delayCount) * 50);
}

// One run: pace from delayCount, scales, frame, animation. Errors of the
// scales propagate before anything is drawn.
void RunGraph(RunHost& host, std::int32_t delayCount, FrameSetting frame, TReactionState& reaction,
              TPlotState& plot);

} // namespace tavrolin
