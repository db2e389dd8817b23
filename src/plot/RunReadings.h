// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotColours.h"
#include "PlotView.h"
#include "PlotWords.h"
#include "model/Experiment.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

// What a reading cursor shows at one step of a run.
struct Reading {
    int Step = 0;
    std::string Time;        // hours and minutes, "2:05"
    std::string Temperature; // the run's, "400 °C"
    std::string H2;          // three decimals, as the final values
    std::string I2;
    std::string HI;
    std::string Q; // two decimals, "0" or "∞"; empty where undefined
    // The rates view's: both rates in their units, three significant
    // figures, and forward / reverse (empty while the reverse rate is 0).
    std::string Forward;
    std::string Reverse;
    std::string RateRatio;
    // The Q view's, three significant figures each, as Q is written.
    std::string QFigures;
    std::string K;
    std::string QOverK;
    // The labelled-iodine view's, to a tenth of a percent: the labelled
    // share in HI (empty before a label) and the share full mixing gives.
    std::string LabelShare;
    std::string MixedShare;

    // The reading box's lines in a view. Each starts with the time at the
    // run's temperature ("21:05 at 400 °C"); then
    // concentrations: "H2 0.227", "I2 …", "HI …", "Q = …";
    // rates: "forward 1490 µmol/(L·s)", "reverse …", "forward/reverse …";
    // Q: "Q = …", "K = …", "Q/K = …";
    // label: "in HI 71.2 %", "full mixing 77.3 %", or "no iodine labelled yet".
    [[nodiscard]] std::vector<std::string> Lines(PlotView view, const PlotWords& words) const;
};

// The colour of each line of a view's reading box: each value in its curve's
// colour, the rest in the text colour.
std::array<Rgb, 5> ReadingInk(PlotView view, const PlotColours& colours);

// The time on the plot's axis as hours and minutes: "2:05", "20:00".
std::string ClockTime(std::int32_t elapsedSeconds);

enum class ReadingKey { Left, Right, Home, End };

// The step a key moves the cursor to among steps 0 to last: Home and End to
// the ends, Left and Right a step (ten with shift) from the shown one, or to
// the last step when none is shown (shown < 0).
int StepAfterKey(int shown, int last, ReadingKey key, bool shift);

// The last step the plot of an ended run shows: the step it ended at, less
// the one an overflow could not plot.
constexpr int LastPlottedStep(const TReactionState& ended, bool overflowed) {
    return (ended.ElapsedSeconds / 60) - (overflowed ? 1 : 0);
}

// The state an experiment's change left, before the next run's first step;
// Step is the step it follows, the last of the run before.
struct ChangedState {
    int Step = 0;
    TReactionState State;
    ReactionChange Change;
};

// The steps of a run that the plot shows, as the run's table holds them: the
// start (step 0) and each step after it, up to the last plotted one.
class RunReadings {
public:
    RunReadings() = default;
    // Runs the model again from the entered values up to lastStep, stopping
    // before a step that fails. Throws what starting the run throws.
    RunReadings(const TReactionState& entered, int lastStep);
    // The same over a whole experiment: its steps numbered on across the
    // runs, each step's row as the table holds it; the change rows apart.
    RunReadings(const Experiment& experiment, int lastStep);

    [[nodiscard]] bool Empty() const { return states_.empty(); }
    [[nodiscard]] int LastStep() const { return static_cast<int>(states_.size()) - 1; }
    [[nodiscard]] const TReactionState& State(int step) const;
    // The changes made up to the last step, in order.
    [[nodiscard]] const std::vector<ChangedState>& Changes() const { return changes_; }
    // How many runs the plot's time axis spans.
    [[nodiscard]] int Runs() const { return runs_; }
    // The step drawn nearest to x on a plot of this width (steps are a
    // minute apart, PlotWidth / (1200 x Runs) pixels).
    [[nodiscard]] int NearestStep(std::int32_t x, std::int32_t plotWidth) const;
    // Its rates in the rates view's unit.
    [[nodiscard]] Reading At(int step, std::string_view decimalSeparator) const;

private:
    std::vector<TReactionState> states_;
    std::vector<ChangedState> changes_;
    int runs_ = 1;
    int ratePower_ = 0; // the rates view's unit
};

} // namespace tavrolin
