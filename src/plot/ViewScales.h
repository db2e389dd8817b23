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
// plot, unlike the concentrations).
struct ViewScale {
    Working Bottom{};
    Working Top{};
};

// The vertical axis of the rates or the Q view, and what its plot needs.
struct ViewAxis {
    ViewScale Scale;
    std::array<std::string, 10> Labels; // bottom to top, at y = 400 - 36 k
    std::string Title;                  // read bottom to top, left of the labels
    int TitleHeight = 95;               // plot pixels, centred on y = 220
    // log10 K of each run (the Q view): the K line steps where a change of
    // temperature changes K.
    std::vector<std::optional<Working>> LogK;
    // A run starts where Q is undefined (no HI, H2 or I2): its curve starts
    // at the first step where it is defined.
    bool QUndefinedAtStart = false;
};

// The rates view: from 0 to ten steps of 1, 2 or 5 times a power of ten
// that reach the largest rate any run starts with (the rates approach their
// common value from there), labelled in the prefixed unit (mmol, µmol, ...)
// that keeps the labels between 0.1 and 900.
ViewAxis RateAxis(const std::vector<TReactionState>& starts, std::string_view decimalSeparator,
                  const PlotWords& words);

// The Q view: log10 Q, symmetric about log10 K of the first run, half as
// wide as the smallest of 0.5, 1, 2, 5, 10, 20, 50 ... that holds every
// run's K and every run's first Q.
ViewAxis QuotientAxis(const std::vector<TReactionState>& starts, std::string_view decimalSeparator);

// The y of a value on a view's scale, within the plot's height.
std::int32_t ViewY(Working value, const ViewScale& scale, std::int32_t plotHeight);

} // namespace tavrolin
