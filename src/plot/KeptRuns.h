// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "Frame.h"
#include "PlotColours.h"
#include "PlotState.h"
#include "PlotWords.h"
#include "model/Experiment.h"
#include "model/Translatable.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

// A comparison holds at most this many runs kept from earlier showings.
inline constexpr int kMostKeptRuns = 4;

// What keeping and clearing tell: {run} a kept run's label, {count} and
// {most} how many runs the comparison holds and may hold.
inline constexpr const char* kKeepForComparison =
    Translatable("ComparisonControl", "Keep for Comparison");
inline constexpr const char* kClearComparison =
    Translatable("ComparisonControl", "Clear Comparison");
inline constexpr const char* kKeptNews = Translatable(
    "ComparisonControl", "{run} is kept for comparison ({count} of {most}); the next runs are "
                         "drawn in front of it.");
inline constexpr const char* kKeptAlreadyNews =
    Translatable("ComparisonControl", "{run} is kept already.");
inline constexpr const char* kComparisonFullNews = Translatable(
    "ComparisonControl", "A comparison holds at most {most} runs; Clear Comparison makes room.");
inline constexpr const char* kComparisonClearedNews =
    Translatable("ComparisonControl", "The comparison is cleared.");

// A run (or a whole experiment) kept for comparison, drawn behind the runs
// shown after it: what it was made of, the state each of its runs started
// from, and where it ended.
struct KeptRun {
    Experiment Kept;
    std::vector<TReactionState> Starts;
    TReactionState Final;
};

// The kept run of an experiment as it stands: its runs up to the last that
// could start.
KeptRun KeepRun(const Experiment& experiment);

// A kept run's name at its right end: its entered start, "1 1 0 at 350 °C",
// and ", 1-second steps" where it was made of them.
std::string KeptRunLabel(const Experiment& kept, const PlotWords& words,
                         std::string_view decimalSeparator);
// An entered start in phrase's words ("{h2} {i2} {hi} at {temperature}").
std::string StartLabel(const TReactionState& entered, std::string_view phrase,
                       std::string_view decimalSeparator);

// The scales grown to hold every kept run: the concentration scale to the
// largest of their runs' scales, the time axis to the longest of them.
void FitScalesToKept(const std::vector<KeptRun>& kept, TPlotState& plot);

// What a screen reader is told of the kept runs behind a plot: "Drawn
// behind for comparison: 1 1 0 at 350 °C, ending with H2 0.227, I2 0.227,
// HI 1.547 mol/L; …". Empty without kept runs.
std::string KeptRunsDescription(const std::vector<KeptRun>& kept, const PlotWords& words,
                                std::string_view decimalSeparator);

// Each kept run's three concentration curves, thin and dashed in the
// species' colours, each named at its right end (the names stacked where
// the runs end alike), on both canvases; the pen is left for the curves.
void DrawKeptRuns(Canvas& window, Canvas& copy, const std::vector<KeptRun>& kept,
                  const TPlotState& plot, const FrameSetting& frame);

} // namespace tavrolin
