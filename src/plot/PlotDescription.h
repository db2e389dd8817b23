// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotWords.h"
#include "RunReadings.h"
#include "model/Change.h"
#include "model/Experiment.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

enum class Trend { Rises, Falls, Stays };

// How one gas's concentration went in one run.
struct SpeciesCourse {
    std::string Species; // "H2", "I2", "HI"
    Trend Way = Trend::Stays;
    std::string Start; // as the table writes it: "0", "0.5"
    std::string End;   // three decimals, as the final values: "1.547"
};

// Which way the net reaction runs from a run's start: Q against K.
enum class Shift { Forward, Back, None, Unknown };

// One run of the plot, read from its rows: the change it starts with, the
// concentrations, Q against K at its start, and when Q came within 1 % of K
// to stay; at its last step K and Q (two decimals, empty where undefined).
struct RunCourse {
    int Run = 1;
    int StartHour = 0;       // on the plot's time axis
    std::string Temperature; // "350"
    int Minutes = 0;         // how long the run went on
    std::optional<ReactionChange> Change;
    std::string ChangeValue; // the change's amount, temperature or factor: "0.5"
    std::array<SpeciesCourse, 3> Species;
    Shift Way = Shift::Unknown;
    std::string StartQ;                    // three figures, "0" or "∞"
    std::string StartK;                    // three figures
    std::optional<int> EquilibriumMinutes; // from the run's start
    std::string EndQOverK;                 // three figures
    std::string K;
    std::string Q;
    bool OneSecondSteps = false;
    // Where the run's 60-second steps went below zero or began to swing,
    // within the steps shown: what, and when on the plot's axis ("0:01").
    std::optional<StepTrouble::Kind> Trouble;
    std::string TroubleAt;
    // A run with labelled iodine: its share in HI at the start and the end
    // and the share full mixing gives at the end, whole percent; how long it
    // took to come within a point of that; and whether every concentration
    // stayed within 0.1 % of where it started.
    struct LabelCourse {
        std::string Start;
        std::string End;
        std::string Mixed;
        bool Rose = true;
        int Minutes = 0;
        bool Steady = false;
    };
    std::optional<LabelCourse> Label;
};

// The runs of an experiment as far as readings reach (the steps the plot
// shows); a run with no step shown is left out.
std::vector<RunCourse> DescribeRuns(const Experiment& experiment, const RunReadings& readings,
                                    std::string_view decimalSeparator);
// The same, with how far the experiment gets already worked out.
std::vector<RunCourse> DescribeRuns(const Experiment& experiment, const ExperimentEnd& end,
                                    const RunReadings& readings, std::string_view decimalSeparator);

// The text for a screen reader and for the description shown on request,
// for each run (led by its number, hour and temperature where the plot has
// more than one, else by its temperature): its
// change, a sentence per gas, Q against K at its start and which way the
// net reaction runs, and whether and when it reaches equilibrium (Q within
// 1 % of K). A run that went below zero says so instead of the last.
std::string DescriptionText(const std::vector<RunCourse>& runs,
                            const DescriptionPhrases& phrases = {});

// The news at the end of a run that ended whole, for a screen reader: "The
// run has ended. H2 0.227 mol/L, I2 0.227 mol/L, HI 1.547 mol/L. K = 46.54,
// Q = 46.54." The final values as the window shows them, without brackets.
std::string EndOfRunNews(const TReactionState& ended, std::string_view decimalSeparator,
                         const PlotWords& words);

// The news of a press that paused or resumed a run, for a screen reader:
// "Paused at 2:05" (the time the run holds at on the plot's axis), or
// "Resumed".
std::string PauseNews(bool paused, std::int32_t elapsedSeconds, const PlotWords& words);

// Where the experiment's 60-second steps first went wrong, as the end of its
// run says it: "Below zero at 0:01: a 60-second step is too long at 425 °C",
// or "Swings across K from 0:05: …"; empty where they did not.
std::string TooLongStepNotice(const Experiment& experiment, std::string_view decimalSeparator,
                              const DescriptionPhrases& phrases = {});
std::string TooLongStepNotice(const Experiment& experiment, const ExperimentEnd& end,
                              std::string_view decimalSeparator,
                              const DescriptionPhrases& phrases = {});

// A final value as a screen reader reads it: "H2 0.227 mol/L".
std::string SpokenFinalValue(const TReactionState& ended, Gas gas,
                             std::string_view decimalSeparator);

} // namespace tavrolin
