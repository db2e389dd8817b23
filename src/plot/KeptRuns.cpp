// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptRuns.h"

#include "Animation.h"
#include "PlotGeometry.h"
#include "PlotText.h"
#include "PlotWords.h"
#include "Scales.h"
#include "model/ArithmeticError.h"
#include "model/RunTable.h"
#include "model/WorkingArithmetic.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tavrolin {
namespace {

// Dashes of 4 pixels along x with gaps of 3: apart from the solid curves
// of the run shown, in every colour scheme.
bool InDash(std::int32_t x) {
    return (x - kPlotLeft) % 7 < 4;
}

// Kept runs stay inside the frame: a run whose steps went wrong would
// otherwise cross the header and the axis's labels.
bool InPlot(std::int32_t y) {
    return y >= kPlotTop && y <= kPlotBottom;
}

// Between two labels' tops at least this much, so that they never touch.
constexpr std::int32_t kLabelRow = 13;

struct Pen {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

void DrawCurves(Canvas& window, Canvas& copy, const KeptRun& run, const TPlotState& plot,
                const PlotColours& colours, std::array<Pen, 3>& pens) {
    const std::array<Rgb, 3> inks{colours.H2, colours.I2, colours.HI};
    bool first = true;
    const auto point = [&](const TReactionState& state) {
        const std::int32_t x = PlotX(state.ElapsedSeconds, plot.PlotWidth, plot.Runs);
        const std::array<std::int32_t, 3> ys{PlotY(state.ConcH2, plot), PlotY(state.ConcI2, plot),
                                             PlotY(state.ConcHI, plot)};
        for (std::size_t gas = 0; gas < 3; ++gas) {
            if (!first && InDash(x) && InPlot(pens[gas].Y) && InPlot(ys[gas])) {
                OnBoth(window, copy, [&](Canvas& c) {
                    c.SetPenColor(inks[gas]);
                    c.MoveTo(pens[gas].X, pens[gas].Y);
                    c.LineTo(x, ys[gas]);
                });
            }
            pens[gas] = {x, ys[gas]};
        }
        first = false;
    };
    try {
        for (TReactionState replay : run.Starts) {
            // Across a change the curves jump, as the run's own do.
            point(replay);
            for (int step = 1; step <= kRunSteps && StepReaction(replay); ++step) {
                point(replay);
            }
        }
    } catch (const ArithmeticError&) {
        // A kept run whose point leaves the pixel range ends there, as its
        // own plot did; the run shown goes on.
    }
}

} // namespace

KeptRun KeepRun(const Experiment& experiment) {
    ExperimentEnd end = RunExperiment(experiment);
    return {experiment, std::move(end.Starts), end.Final};
}

std::string KeptRunsDescription(const std::vector<KeptRun>& kept, const PlotWords& words,
                                std::string_view decimalSeparator) {
    std::string runs;
    for (const KeptRun& run : kept) {
        const auto value = [decimalSeparator](const SixByteReal& concentration) {
            return FormatFixed3(LoadSixByteReal(concentration), 0, decimalSeparator);
        };
        runs +=
            (runs.empty() ? "" : "; ") +
            FillPhrase(words.KeptEnding, {{"run", KeptRunLabel(run.Kept, words, decimalSeparator)},
                                          {"h2", value(run.Final.ConcH2)},
                                          {"i2", value(run.Final.ConcI2)},
                                          {"hi", value(run.Final.ConcHI)}});
    }
    return runs.empty() ? std::string() : FillPhrase(words.KeptBehind, {{"runs", runs}});
}

std::string KeptRunLabel(const Experiment& kept, const PlotWords& words,
                         std::string_view decimalSeparator) {
    // Two kept runs may differ by their steps alone: then the label says so.
    return StartLabel(kept.Entered, words.KeptRun, decimalSeparator) +
           (kept.Entered.Steps == StepLength::One ? ", " + words.OneSecondSteps : std::string());
}

std::string StartLabel(const TReactionState& entered, std::string_view phrase,
                       std::string_view decimalSeparator) {
    const auto values = EnteredValues(entered, decimalSeparator);
    return FillPhrase(phrase, {{"h2", values[0]},
                               {"i2", values[1]},
                               {"hi", values[2]},
                               {"temperature", TemperatureText(entered, decimalSeparator)}});
}

void FitScalesToKept(const std::vector<KeptRun>& kept, TPlotState& plot) {
    for (const KeptRun& run : kept) {
        for (const TReactionState& start : run.Starts) {
            const SixByteReal yMax = YMaxFor(start);
            if (LoadSixByteReal(yMax) > LoadSixByteReal(plot.YMax)) {
                plot.YMax = yMax;
            }
        }
        plot.Runs = std::max(plot.Runs, static_cast<std::int32_t>(run.Starts.size()));
    }
}

void DrawKeptRuns(Canvas& window, Canvas& copy, const std::vector<KeptRun>& kept,
                  const TPlotState& plot, const FrameSetting& frame) {
    if (kept.empty()) {
        return;
    }
    const PlotColours& colours = frame.Colours;
    OnBoth(window, copy, [](Canvas& c) {
        c.SetPenStyle(PenStyle::Solid);
        c.SetPenWidth(1);
    });
    std::vector<std::int32_t> tops;
    for (const KeptRun& run : kept) {
        std::array<Pen, 3> ends{};
        DrawCurves(window, copy, run, plot, colours, ends);
        const std::string label = KeptRunLabel(run.Kept, frame.Words, frame.DecimalSeparator);
        // Placed by the estimate of its width, not a front-end's measure of
        // it, so that every front-end puts it in the same place.
        const int width = MeasuredWidth(FrameSetting{}, label, kAxisFont);
        // Above the end of the run's HI curve, or below it near the top;
        // a label another holds moves up (down near the top) out of its way.
        const Pen& hi = ends[2];
        std::int32_t top = std::clamp(hi.Y, kPlotTop, kPlotBottom) - kLabelRow - 1;
        const std::int32_t way = top < kPlotTop ? kLabelRow : -kLabelRow;
        if (top < kPlotTop) {
            top = std::clamp(hi.Y, kPlotTop, kPlotBottom) + 3;
        }
        while (std::any_of(tops.begin(), tops.end(), [top](std::int32_t other) {
            return std::abs(other - top) < kLabelRow;
        })) {
            top += way;
        }
        tops.push_back(top);
        const std::int32_t left = std::max<std::int32_t>(kPlotLeft + 2, hi.X - width - 2);
        OnBoth(window, copy, [&](Canvas& c) {
            FontSpec font = kAxisFont;
            font.Color = colours.Text;
            c.SetFont(font);
            c.TextOut(left, top, label);
        });
    }
    LeaveCurvePen(window, copy, colours);
}

} // namespace tavrolin
