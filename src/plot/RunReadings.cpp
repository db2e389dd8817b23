// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunReadings.h"

#include "Animation.h"
#include "PlotGeometry.h"
#include "PlotText.h"
#include "ViewScales.h"
#include "model/Equilibrium.h"
#include "model/LabelShare.h"
#include "model/RunTable.h"
#include "model/WorkingArithmetic.h"

#include <algorithm>
#include <cmath>

namespace tavrolin {

// One run is an experiment without changes, so both constructors share the replay below. Its
// change list is empty, which means no row can be stored as a change.
RunReadings::RunReadings(const TReactionState& entered, int lastStep)
    : RunReadings(Experiment{entered, {}}, lastStep) {}

// RunExperiment hands each row of the replay to the callback, which sorts it into states_ or
// changes_. The replay isn't cut off at lastStep: later rows still supply the rates at each run's
// end, so the unit chosen for the rates view doesn't depend on how much of the experiment is
// plotted.
RunReadings::RunReadings(const Experiment& experiment, int lastStep) {
    // Each run's rates at its end, for the rates view's unit.
    std::vector<RunRange> ends(1);
    const ExperimentEnd end = RunExperiment(
        experiment, [&](int step, const TReactionState& state, std::string_view status) {
            // A row that is neither a made step nor a failed one marks a change, and with it the
            // start of another run.
            const bool change = !IsStepMade(status) && status != kStepFailed;
            if (change) {
                // From here on the rates belong to the next run, so it gets its own entry.
                ends.emplace_back();
            } else if (step > 0) {
                // Overwritten row after row, so what remains is the run's last one.
                ends.back().EndRate = EndRateOf(state);
            }
            // This exit must come after the end rates are taken and before anything is stored.
            if (step > lastStep) {
                return;
            }
            if (!change) {
                // Storing a step only when its number equals the count so far keeps states_[n]
                // equal to step n, which State and NearestStep rely on.
                if (IsStepMade(status) && step == static_cast<int>(states_.size())) {
                    states_.push_back(state);
                }
            } else if (changes_.size() < experiment.Changes.size()) {
                // A change's row repeats the step before it, and is not drawn.
                changes_.push_back({step, state, experiment.Changes.at(changes_.size())});
            }
        });
    runs_ = end.Runs;
    // Needs the finished replay, as it weighs the starts and ends of the runs together; At then
    // writes both rates with this one power.
    ratePower_ = RatePowerOf(end.Starts, ends);
}

// A step outside the stored range throws std::out_of_range. A negative one does too, since the
// cast turns it into a huge index.
const TReactionState& RunReadings::State(int step) const {
    return states_.at(static_cast<std::size_t>(step));
}

// Inverts the time axis: with 1200 steps a run, one run and a plot 600 pixels wide, x 100 pixels
// right of kPlotLeft gives 100 * 1200 / 600 = step 200. Places left of the axis or past the last
// step are clamped to the ends.
int RunReadings::NearestStep(std::int32_t x, std::int32_t plotWidth) const {
    // Without states LastStep() is -1, and std::clamp must not get an upper bound below its lower
    // one.
    if (Empty()) {
        return 0;
    }
    // Where steps share a pixel, the one whose exact place is nearest: so
    // the axis reads the start and the right end the last step.
    const double exact = (x - double{kPlotLeft}) * kRunSteps * runs_ / std::max(plotWidth, 1);
    return static_cast<int>(std::clamp(std::lround(exact), 0L, static_cast<long>(LastStep())));
}

// The order of the lines is tied to ReadingInk, which colours them by index; a line added or moved
// here needs the same change there.
std::vector<std::string> Reading::Lines(PlotView view, const PlotWords& words) const {
    std::string time =
        Temperature.empty()
            ? Time
            : FillPhrase(words.TimeAt, {{"time", Time}, {"temperature", Temperature}});
    switch (view) {
    case PlotView::Rates:
        return {time, FillPhrase(words.ForwardReading, {{"rate", Forward}}),
                FillPhrase(words.ReverseReading, {{"rate", Reverse}}),
                FillPhrase(words.RatioReading, {{"ratio", RateRatio}})};
    case PlotView::Quotient:
        return {time, "Q = " + QFigures, "K = " + K, "Q/K = " + QOverK};
    case PlotView::Label:
        // Before a label exists the box shrinks to two lines.
        if (LabelShare.empty()) {
            return {time, words.NotLabelled};
        }
        return {time, FillPhrase(words.LabelReading, {{"share", LabelShare}}),
                FillPhrase(words.MixingReading, {{"share", MixedShare}})};
    case PlotView::Concentrations:
    case PlotView::Molecules:
        break;
    }
    return {time, "H2 " + H2, "I2 " + I2, "HI " + HI, "Q = " + Q};
}

// Views with fewer than five lines leave the last entries unused.
std::array<Rgb, 5> ReadingInk(PlotView view, const PlotColours& colours) {
    switch (view) {
    case PlotView::Rates:
        return {colours.Text, colours.I2, colours.HI, colours.Text, colours.Text};
    case PlotView::Quotient:
        return {colours.Text, colours.I2, colours.Text, colours.Text, colours.Text};
    case PlotView::Label:
        return {colours.Text, colours.HI, colours.Text, colours.Text, colours.Text};
    case PlotView::Concentrations:
    case PlotView::Molecules:
        break;
    }
    return {colours.Text, colours.H2, colours.I2, colours.HI, colours.Text};
}

// Seconds are cut off, not rounded, and hours run on past 24: 7500 s is 125 minutes, so "2:05",
// and 90000 s is "25:00".
std::string ClockTime(std::int32_t elapsedSeconds) {
    const std::int32_t minutes = elapsedSeconds / 60;
    std::string time = std::to_string(minutes / 60) + ':';
    time += minutes % 60 < 10 ? "0" : "";
    time += std::to_string(minutes % 60);
    return time;
}

// Needs last to be at least 0 for the clamp. With last 1200 and step 5 shown, Left with shift
// gives -5, which becomes 0.
int StepAfterKey(int shown, int last, ReadingKey key, bool shift) {
    const int stride = shift ? 10 : 1;
    int step = last; // End, and a first Left or Right from the last step
    if (key == ReadingKey::Home) {
        step = 0;
    } else if (shown >= 0 && key == ReadingKey::Left) {
        step = shown - stride;
    } else if (shown >= 0 && key == ReadingKey::Right) {
        step = shown + stride;
    }
    return std::clamp(step, 0, last);
}

// Fills the texts of every view at once; Reading::Lines picks the ones it needs.
Reading RunReadings::At(int step, std::string_view decimalSeparator) const {
    const TReactionState& state = State(step);
    const auto value = [decimalSeparator](const SixByteReal& concentration) {
        return FormatFixed3(LoadSixByteReal(concentration), 5, decimalSeparator);
    };
    const Quotient q = QuotientOf(state);
    const auto figures = [decimalSeparator](const std::optional<Working>& x) {
        // An undefined value becomes an empty text, not a zero.
        return x ? SignificantText(*x, 3, decimalSeparator) : std::string();
    };
    const auto threeFigures = [decimalSeparator](Working x) {
        return SignificantText(x, 3, decimalSeparator);
    };
    const Working forward = LoadSixByteReal(state.RateForward);
    const Working reverse = LoadSixByteReal(state.RateReverse);
    const auto k = EquilibriumConstant(state);
    Reading reading;
    reading.Step = step;
    reading.Time = ClockTime(state.ElapsedSeconds);
    reading.Temperature = TemperatureText(state, decimalSeparator);
    reading.H2 = value(state.ConcH2);
    reading.I2 = value(state.ConcI2);
    reading.HI = value(state.ConcHI);
    reading.Q = TwoDecimals(q, decimalSeparator);
    reading.Forward = RateText(forward, ratePower_, decimalSeparator);
    reading.Reverse = RateText(reverse, ratePower_, decimalSeparator);
    // Without HI nothing goes back yet: the ratio is infinite, as Q is 0.
    reading.RateRatio = reverse != Working{}  ? figures(Divide(forward, reverse))
                        : forward > Working{} ? std::string("\u221E")
                                              : std::string();
    reading.QFigures = QuotientText(q, threeFigures);
    reading.K = figures(k);
    reading.QOverK = QuotientText(QuotientOverK(q, k), threeFigures);
    const auto percent = [decimalSeparator](const std::optional<Working>& share) {
        return share ? FormatFixed(*share, 1, 0, decimalSeparator) + " %" : std::string();
    };
    reading.LabelShare = percent(LabelledShareInHI(state));
    reading.MixedShare = percent(MixedShareInHI(state));
    return reading;
}

} // namespace tavrolin
