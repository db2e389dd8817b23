// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewScales.h"

#include "PlotGeometry.h"
#include "PlotText.h"
#include "model/Equilibrium.h"
#include "model/Exp10.h"
#include "model/Experiment.h"
#include "model/Log10.h"
#include "model/WorkingArithmetic.h"

#include <algorithm>
#include <cmath>

namespace tavrolin {
namespace {

Working Larger(Working a, Working b) {
    return a > b ? a : b;
}

Working Smaller(Working a, Working b) {
    return a < b ? a : b;
}

Working Tenths(int n) {
    return Divide(FromInteger(n), FromInteger(10));
}

Working PowerOfTen(int n) {
    return Exp10(FromInteger(n));
}

// The rate's unit: the multiple of three at or below the exponent of the
// rate, within the prefixes.
int PrefixPower(Working rate) {
    if (!(rate > Working{})) {
        return 0;
    }
    const int exponent = Round(Log10(rate) - Exact(0.5L)); // floor; an exact power may go one lower
    const int power = exponent >= 0 ? 0 : -((2 - exponent) / 3) * 3;
    return std::clamp(power, kLowestRatePower, 0);
}

// d x 10^n as an axis writes it: plainly from 0.001 to 9000, else with a
// power of ten; right-aligned in six characters as the other labels.
std::string TickLabel(int d, int n, std::string_view separator) {
    std::string text;
    if (n >= 0 && n <= 3) {
        text = std::to_string(d) + std::string(static_cast<std::size_t>(n), '0');
    } else if (n < 0 && n >= -3) {
        text = "0" + std::string(separator) + std::string(static_cast<std::size_t>(-n - 1), '0') +
               std::to_string(d);
    } else {
        text = (d == 1 ? "" : std::to_string(d) + "\u00B7") + "10" + Superscript(n);
    }
    return text.size() < 6 ? std::string(6 - text.size(), ' ') + text : text;
}

// Ticks between lo and hi (logs): every power of ten (every k-th where
// there are more than ten), 1, 2 and 5 times them across one to two and a
// half decades, every digit times them across less; the label is the value
// divided by 10^unit.
std::vector<AxisTick> LogTicks(Working lo, Working hi, int unit, std::string_view separator) {
    const Working span = hi - lo;
    std::vector<int> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
    int every = 1;
    if (span >= Exact(2.5L)) {
        digits = {1};
        every = std::max(1, static_cast<int>(std::ceil(Round(span) / 10.0)));
    } else if (span >= Tenths(9)) {
        digits = {1, 2, 5};
    }
    std::vector<AxisTick> ticks;
    for (int n = Round(lo) - 1; n <= Round(hi) + 1; ++n) {
        if (((n % every) + every) % every != 0) {
            continue;
        }
        for (const int d : digits) {
            const Working at = FromInteger(n) + Log10(FromInteger(d));
            if (at >= lo && at <= hi) {
                ticks.push_back({at, TickLabel(d, n - unit, separator)});
            }
        }
    }
    return ticks;
}

void Extend(std::optional<Working>& lo, std::optional<Working>& hi, Working value) {
    lo = lo ? Smaller(*lo, value) : value;
    hi = hi ? Larger(*hi, value) : value;
}

} // namespace

std::vector<RunRange> RunRanges(const std::vector<TReactionState>& starts) {
    std::vector<RunRange> ranges;
    for (const TReactionState& start : starts) {
        RunRange range;
        TReactionState state = start;
        for (int step = 1; step <= kRunSteps && StepReaction(state); ++step) {
            if (const auto q = QuotientOf(state).Finite()) {
                Extend(range.LowQ, range.HighQ, *q);
            }
        }
        range.EndRate = EndRateOf(state);
        ranges.push_back(range);
    }
    return ranges;
}

Working EndRateOf(const TReactionState& ended) {
    return Larger(LoadSixByteReal(ended.RateForward), LoadSixByteReal(ended.RateReverse));
}

namespace {

// The least and the largest common rate at the runs' ends, or where nothing
// reacts at any end, of the rates the runs start with.
struct RateSpan {
    std::optional<Working> Lowest;
    std::optional<Working> Largest;
};

RateSpan EndRateSpan(const std::vector<TReactionState>& starts,
                     const std::vector<RunRange>& ranges) {
    RateSpan span;
    for (const RunRange& range : ranges) {
        if (range.EndRate > Working{}) {
            Extend(span.Lowest, span.Largest, range.EndRate);
        }
    }
    if (!span.Largest) {
        for (const TReactionState& start : starts) {
            for (const SixByteReal* rate : {&start.RateForward, &start.RateReverse}) {
                if (LoadSixByteReal(*rate) > Working{}) {
                    Extend(span.Lowest, span.Largest, LoadSixByteReal(*rate));
                }
            }
        }
    }
    return span;
}

} // namespace

int RatePowerOf(const std::vector<TReactionState>& starts, const std::vector<RunRange>& ranges) {
    return PrefixPower(EndRateSpan(starts, ranges).Largest.value_or(Exact(1.0L)));
}

ViewAxis LabelAxis(const PlotWords& words) {
    ViewAxis axis;
    axis.Scale = {Working{}, Exact(100.0L), false};
    for (std::int64_t k = 0; k < 10; ++k) {
        axis.Labels.at(static_cast<std::size_t>(k)) = FormatFixed(FromInteger(10 * k), 0, 6, ".");
    }
    axis.Title = words.LabelTitle;
    axis.TitleHeight = 150;
    return axis;
}

ViewAxis RateAxis(const std::vector<TReactionState>& starts, const std::vector<RunRange>& ranges,
                  std::string_view decimalSeparator, const PlotWords& words) {
    const auto [lowest, largest] = EndRateSpan(starts, ranges);
    const Working most = largest.value_or(Exact(1.0L));
    ViewAxis axis;
    axis.RatePower = PrefixPower(most);
    axis.RateUnit = RateUnit(axis.RatePower);
    axis.Title = FillPhrase(words.RateTitle, {{"unit", axis.RateUnit}});
    axis.TitleHeight = 110;

    // The linear top: d x 10^m, the first of 1, 2, 3, 4, 5, 6 and 8 times a
    // power of ten at or above 1.6 times the largest end rate.
    const Working wanted = most * Tenths(16);
    int digit = 1;
    int power = Round(Log10(wanted)) - 1;
    [&] {
        for (;; ++power) {
            for (const int d : {1, 2, 3, 4, 5, 6, 8}) {
                if (FromInteger(d) * PowerOfTen(power) >= wanted) {
                    digit = d;
                    return;
                }
            }
        }
    }();
    const Working top = FromInteger(digit) * PowerOfTen(power);
    const bool linear = !lowest || *lowest * FromInteger(4) >= top;
    if (linear) {
        axis.Scale = {Working{}, top, false};
        // Labels of a tenth of the top in the unit, as many decimals as it needs.
        const int exponent = power - 1 - axis.RatePower;
        const int decimals = std::max(0, -exponent);
        const Working step = Divide(top, FromInteger(10) * PowerOfTen(axis.RatePower));
        for (int k = 0; k < 10; ++k) {
            axis.Labels[static_cast<std::size_t>(k)] =
                FormatFixed(FromInteger(k) * step, decimals, 6, decimalSeparator);
        }
        return axis;
    }
    // Logarithmic: a decade above the largest; the smallest a third of the
    // spread and its decade above the bottom, so it stands a quarter up.
    const Working high = Log10(most);
    const Working low = Log10(*lowest);
    const Working below =
        Larger(Exact(1.0L), Divide(high - low + Exact(1.0L), FromInteger(3)) + Tenths(1));
    axis.Scale = {low - below, high + Exact(1.0L), true};
    axis.Title = FillPhrase(words.RateLogTitle, {{"unit", axis.RateUnit}});
    axis.TitleHeight = 150;
    axis.Ticks = LogTicks(axis.Scale.Bottom, axis.Scale.Top, axis.RatePower, decimalSeparator);
    return axis;
}

ViewAxis QuotientAxis(const std::vector<TReactionState>& starts,
                      const std::vector<RunRange>& ranges, std::string_view decimalSeparator,
                      const PlotWords& words) {
    ViewAxis axis;
    std::optional<Working> lo;
    std::optional<Working> hi;
    for (const TReactionState& start : starts) {
        const auto k = EquilibriumConstant(start);
        const bool positive = k && *k > Working{};
        axis.K.push_back(positive ? k : std::nullopt);
        if (positive) {
            Extend(lo, hi, Log10(*k));
        }
    }
    // The first run's early Q may leave the plot in an experiment: what the
    // lesson is about starts at the first change.
    for (std::size_t run = starts.size() > 1 ? 1 : 0; run < ranges.size(); ++run) {
        if (ranges[run].LowQ) {
            Extend(lo, hi, Log10(*ranges[run].LowQ));
            Extend(lo, hi, Log10(*ranges[run].HighQ));
        }
    }
    Working low = lo.value_or(Working{});
    Working high = hi.value_or(Working{});
    const Working narrowest = Exact(0.5L);
    if (high - low < narrowest) {
        const Working middle = (low + high) * Exact(0.5L);
        low = middle - narrowest * Exact(0.5L);
        high = middle + narrowest * Exact(0.5L);
    }
    // More room above, where the legend stands over the K line.
    const Working span = high - low;
    axis.Scale = {low - Divide(span, FromInteger(12)), high + span * Exact(0.25L), true};
    axis.Ticks = LogTicks(axis.Scale.Bottom, axis.Scale.Top, 0, decimalSeparator);
    axis.Title = words.QTitle;
    axis.TitleHeight = 95;
    return axis;
}

bool OffScale(Working value, const ViewScale& scale) {
    if (scale.Logarithmic) {
        if (!(value > Working{})) {
            return true;
        }
        value = Log10(value);
    }
    return value < scale.Bottom || value > scale.Top;
}

std::int32_t ViewY(Working value, const ViewScale& scale, std::int32_t plotHeight) {
    if (scale.Logarithmic) {
        if (!(value > Working{})) {
            return kPlotBottom;
        }
        value = Log10(value);
    }
    Working share = Divide(value - scale.Bottom, scale.Top - scale.Bottom);
    share = std::clamp(share, Working{}, Exact(1.0L));
    return kPlotBottom - Round(share * FromInteger(plotHeight));
}

} // namespace tavrolin
