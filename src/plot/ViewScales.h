// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotView.h"
#include "PlotWords.h"
#include "model/Reaction.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

// How the rates and Q views place a value: Bottom at y = 400, Top at y = 40,
// a value beyond them at the edge it passed (these views never leave the
// plot, unlike the concentrations). A logarithmic scale places a value by
// its log10 (Bottom and Top are logs), zero and below at the bottom edge.
struct ViewScale {
    Working Bottom{};
    Working Top{};
    bool Logarithmic = false;
};

// A labelled grid line of a logarithmic axis, at a value's log10.
struct AxisTick {
    Working At{};
    std::string Label;
};

// What the views' scales need of a run: the extremes of its finite Q from
// its first step on, and its rates at its last step.
struct RunRange {
    std::optional<Working> LowQ;
    std::optional<Working> HighQ;
    Working EndRate{}; // the larger of the two: the common rate at equilibrium
};
// Each run from its start through its twenty hours, stopping where a step fails.
std::vector<RunRange> RunRanges(const std::vector<TReactionState>& starts);
// A run's RunRange::EndRate, from the state it ended in.
Working EndRateOf(const TReactionState& ended);

// The power of ten of the rates view's unit (mmol: -3, µmol: -6, ...): that
// of the largest common rate at the runs' ends, or where nothing reacts at
// any end, of the largest rate a run starts with.
int RatePowerOf(const std::vector<TReactionState>& starts, const std::vector<RunRange>& ranges);

// The vertical axis of the rates or the Q view, and what its plot needs.
struct ViewAxis {
    ViewScale Scale;
    // A linear axis's labels, bottom to top, at y = 400 - 36 k; a
    // logarithmic axis labels its Ticks instead.
    std::array<std::string, 10> Labels;
    std::vector<AxisTick> Ticks;
    std::string Title;    // read bottom to top, left of the labels
    int TitleHeight = 95; // plot pixels, centred on y = 220
    std::string RateUnit; // the rates view's, which its readings use too
    int RatePower = 0;    // that unit's power of ten
    // K of each run (the Q view): the K line steps where a change of
    // temperature changes K.
    std::vector<std::optional<Working>> K;
};

// The rates view, in the prefixed unit (mmol, µmol, ...) of the largest
// common rate at the runs' ends. Linear from 0 where one scale puts every
// run's end rate at least a quarter of the height up: ten steps of 1, 2, 3,
// 4, 5, 6 or 8 times a power of ten reaching 1.6 times the largest; the
// start's larger rates leave it at the top edge. Logarithmic otherwise (a
// change of temperature can change the rates a hundredfold), a decade above
// the largest end rate and far enough below the smallest.
ViewAxis RateAxis(const std::vector<TReactionState>& starts, const std::vector<RunRange>& ranges,
                  std::string_view decimalSeparator, const PlotWords& words);

// The Q view: log10 Q with ticks at powers of ten labelled as Q values (1, 2
// and 5 times them, or every digit, on a narrow scale), fitted to every K
// and to the finite Q of the runs after the first change (of the one run
// without a change), at least half a decade wide, with a quarter of that
// more above and a twelfth below.
ViewAxis QuotientAxis(const std::vector<TReactionState>& starts,
                      const std::vector<RunRange>& ranges, std::string_view decimalSeparator,
                      const PlotWords& words);

// The labelled-iodine view: percent, 0 at the bottom to 100 at the top.
ViewAxis LabelAxis(const PlotWords& words);

// The y of a value on a view's scale, within the plot's height.
std::int32_t ViewY(Working value, const ViewScale& scale, std::int32_t plotHeight);
// Whether a value lies beyond the scale's bottom or top.
bool OffScale(Working value, const ViewScale& scale);

} // namespace tavrolin
