// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewScales.h"

#include "PlotGeometry.h"
#include "PlotText.h"
#include "model/Equilibrium.h"
#include "model/Exp10.h"
#include "model/Log10.h"
#include "model/WorkingArithmetic.h"

#include <algorithm>
#include <cmath>

namespace tavrolin {
namespace {

Working Larger(Working a, Working b) {
    return a > b ? a : b;
}

Working Magnitude(Working value) {
    return value < Working{} ? Working{} - value : value;
}

// The first log10 Q of a run: at its start, or after its first step where
// the start has none; none where neither has one.
std::optional<Working> FirstLogQ(const TReactionState& start, bool& undefinedAtStart) {
    if (const auto q = ReactionQuotient(start)) {
        return Log10(*q);
    }
    undefinedAtStart = true;
    TReactionState next = start;
    if (!StepReaction(next)) {
        return std::nullopt;
    }
    const auto q = ReactionQuotient(next);
    return q ? std::optional<Working>(Log10(*q)) : std::nullopt;
}

} // namespace

ViewAxis RateAxis(const std::vector<TReactionState>& starts, std::string_view decimalSeparator,
                  const PlotWords& words) {
    Working largest{};
    for (const TReactionState& start : starts) {
        largest = Larger(largest, LoadSixByteReal(start.RateForward));
        largest = Larger(largest, LoadSixByteReal(start.RateReverse));
    }
    // The step d x 10^n: the first of 1, 2 and 5 times each power of ten
    // from the lowest prefix up whose ten steps reach the largest rate.
    int digit = 5;
    int power = 8;
    Working top = Exact(5e9L);
    [&] {
        for (int n = kLowestRatePower - 1; n <= 8; ++n) {
            for (const int d : {1, 2, 5}) {
                top = FromInteger(d) * Exp10(FromInteger(n + 1));
                if (top >= largest) {
                    digit = d;
                    power = n;
                    return;
                }
            }
        }
    }();
    // The prefix whose unit puts the step at 0.1 to 10 of it: labels of at
    // most one decimal.
    const int prefixPower =
        std::clamp(3 * static_cast<int>(std::lround(power / 3.0)), kLowestRatePower, 0);
    const int shift = power - prefixPower; // -1, 0 or 1 within the prefixes
    ViewAxis axis;
    axis.Scale = {Working{}, top};
    for (int k = 0; k < 10; ++k) {
        std::int64_t value = static_cast<std::int64_t>(k) * digit;
        for (int i = 0; i < shift; ++i) {
            value *= 10;
        }
        axis.Labels[static_cast<std::size_t>(k)] =
            shift < 0
                ? FormatFixed(Divide(FromInteger(value), FromInteger(10)), 1, 6, decimalSeparator)
                : FormatFixed(FromInteger(value), 0, 6, decimalSeparator);
    }
    axis.Title = FillPhrase(words.RateTitle, {{"unit", RateUnit(prefixPower)}});
    axis.TitleHeight = 110;
    return axis;
}

ViewAxis QuotientAxis(const std::vector<TReactionState>& starts,
                      std::string_view decimalSeparator) {
    ViewAxis axis;
    for (const TReactionState& start : starts) {
        const auto k = EquilibriumConstant(start);
        axis.LogK.push_back(k && *k > Working{} ? std::optional<Working>(Log10(*k)) : std::nullopt);
    }
    const Working centre = !axis.LogK.empty() && axis.LogK.front() ? *axis.LogK.front() : Working{};
    Working reach{};
    for (std::size_t run = 0; run < starts.size(); ++run) {
        if (axis.LogK[run]) {
            reach = Larger(reach, Magnitude(*axis.LogK[run] - centre));
        }
        if (const auto logQ = FirstLogQ(starts[run], axis.QUndefinedAtStart)) {
            reach = Larger(reach, Magnitude(*logQ - centre));
        }
    }
    // Half widths 0.5, 1, 2, 5, 10, 20, 50 ...: at most 1e9, past any Q the
    // six-byte concentrations can give.
    Working half = Exact(0.5L);
    for (std::int64_t decade = 1; half < reach && decade <= 1000000000; decade *= 10) {
        for (const std::int64_t d : {1, 2, 5}) {
            half = FromInteger(d * decade);
            if (half >= reach) {
                break;
            }
        }
    }
    axis.Scale = {centre - half, centre + half};
    const Working step = Divide(half, FromInteger(5));
    for (int k = 0; k < 10; ++k) {
        axis.Labels[static_cast<std::size_t>(k)] =
            FormatFixed(axis.Scale.Bottom + FromInteger(k) * step, 2, 6, decimalSeparator);
    }
    axis.Title = "log\u2081\u2080 Q";
    axis.TitleHeight = 60;
    return axis;
}

std::int32_t ViewY(Working value, const ViewScale& scale, std::int32_t plotHeight) {
    Working share = Divide(value - scale.Bottom, scale.Top - scale.Bottom);
    share = std::clamp(share, Working{}, Exact(1.0L));
    return kPlotBottom - Round(share * FromInteger(plotHeight));
}

} // namespace tavrolin
