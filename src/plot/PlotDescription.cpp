// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotDescription.h"

#include "PlotText.h"
#include "model/Change.h"
#include "model/Equilibrium.h"
#include "model/RunTable.h"
#include "model/WorkingArithmetic.h"

#include <algorithm>

namespace tavrolin {
namespace {

// The run's states in order, each with its minutes from the run's start.
struct RunStates {
    std::vector<const TReactionState*> States;
    std::vector<int> Minutes;
};

SpeciesCourse Course(const RunStates& run, Gas gas, std::string_view decimalSeparator) {
    const Working start = LoadSixByteReal(ConcentrationOf(*run.States.front(), gas));
    const Working end = LoadSixByteReal(ConcentrationOf(*run.States.back(), gas));
    SpeciesCourse course;
    course.Species = Formula(gas);
    course.End = FormatFixed3(end, 0, decimalSeparator);
    // An entered value as typed ("0.5"); one a change left, as the end
    // values are written.
    course.Start = TableDecimal(start, decimalSeparator);
    if (course.Start.size() > course.End.size()) {
        course.Start = FormatFixed3(start, 0, decimalSeparator);
    }
    if (FormatFixed3(start, 0, ".") == FormatFixed3(end, 0, ".")) {
        course.Way = Trend::Stays;
    } else {
        course.Way = start < end ? Trend::Rises : Trend::Falls;
    }
    // The first state after the last one that was still outside 1 %.
    std::size_t settled = run.States.size();
    while (settled > 0 &&
           WithinOnePercent(LoadSixByteReal(ConcentrationOf(*run.States[settled - 1], gas)), end)) {
        --settled;
    }
    course.SettledMinutes = run.Minutes.at(std::min(settled, run.States.size() - 1));
    return course;
}

std::string TimeText(int minutes, const DescriptionPhrases& phrases) {
    const std::string hours = std::to_string(minutes / 60);
    const std::string rest = std::to_string(minutes % 60);
    if (minutes % 60 == 0) {
        return FillPhrase(phrases.Hours, {{"hours", hours}});
    }
    if (minutes < 60) {
        return FillPhrase(phrases.Minutes, {{"minutes", rest}});
    }
    return FillPhrase(phrases.HoursMinutes, {{"hours", hours}, {"minutes", rest}});
}

std::string SpeciesSentence(const SpeciesCourse& course, const DescriptionPhrases& phrases,
                            bool untrusted) {
    const auto fill = [&course](const std::string& phrase) {
        return FillPhrase(
            phrase, {{"species", course.Species}, {"start", course.Start}, {"end", course.End}});
    };
    switch (course.Way) {
    case Trend::Stays:
        return fill(phrases.Stays) + phrases.Steady;
    case Trend::Rises:
    case Trend::Falls:
        break;
    }
    const std::string sentence = fill(course.Way == Trend::Rises ? phrases.Rises : phrases.Falls);
    if (untrusted) {
        return sentence + phrases.Steady;
    }
    if (course.SettledMinutes == 0) {
        return sentence + phrases.SettledFromStart;
    }
    return sentence +
           FillPhrase(phrases.Settled, {{"time", TimeText(course.SettledMinutes, phrases)}});
}

std::string TroubleText(StepTrouble::Kind kind, const std::string& at,
                        const std::string& temperature, const DescriptionPhrases& phrases) {
    return FillPhrase(kind == StepTrouble::Kind::BelowZero ? phrases.BelowZero : phrases.Swings,
                      {{"time", at}, {"temperature", temperature}});
}

} // namespace

std::string TooLongStepNotice(const Experiment& experiment, std::string_view decimalSeparator,
                              const DescriptionPhrases& phrases) {
    if (experiment.Entered.Steps != StepLength::Sixty) {
        return {};
    }
    return TooLongStepNotice(experiment, RunExperiment(experiment), decimalSeparator, phrases);
}

std::string TooLongStepNotice(const Experiment& experiment, const ExperimentEnd& end,
                              std::string_view decimalSeparator,
                              const DescriptionPhrases& phrases) {
    // Steps of one second stay at or above zero and settle; were they ever
    // not to, the words here, which blame the 60-second step, would be wrong.
    if (experiment.Entered.Steps != StepLength::Sixty || end.Troubles.empty()) {
        return {};
    }
    const StepTrouble& first = end.Troubles.front();
    return TroubleText(first.What, ClockTime(first.State.ElapsedSeconds),
                       CelsiusText(first.State, decimalSeparator), phrases);
}

std::string SpokenFinalValue(const TReactionState& ended, Gas gas,
                             std::string_view decimalSeparator) {
    return std::string(Formula(gas)) + ' ' +
           FormatFixed3(LoadSixByteReal(ConcentrationOf(ended, gas)), 0, decimalSeparator) +
           " mol/L";
}

std::string EndOfRunNews(const TReactionState& ended, std::string_view decimalSeparator,
                         const PlotWords& words) {
    return FillPhrase(words.EndNews,
                      {{"values", SpokenFinalValue(ended, Gas::H2, decimalSeparator) + ", " +
                                      SpokenFinalValue(ended, Gas::I2, decimalSeparator) + ", " +
                                      SpokenFinalValue(ended, Gas::HI, decimalSeparator)},
                       {"k", TwoDecimals(EquilibriumConstant(ended), decimalSeparator)},
                       {"q", QuotientText(QuotientOf(ended), [decimalSeparator](Working q) {
                            return FormatFixed(q, 2, 0, decimalSeparator);
                        })}});
}

std::string PauseNews(bool paused, std::int32_t elapsedSeconds, const PlotWords& words) {
    return paused ? FillPhrase(words.PausedAt, {{"time", ClockTime(elapsedSeconds)}})
                  : words.Resumed;
}

std::vector<RunCourse> DescribeRuns(const Experiment& experiment, const RunReadings& readings,
                                    std::string_view decimalSeparator) {
    if (readings.Empty()) {
        return {};
    }
    return DescribeRuns(experiment, RunExperiment(experiment), readings, decimalSeparator);
}

std::vector<RunCourse> DescribeRuns(const Experiment& experiment, const ExperimentEnd& end,
                                    const RunReadings& readings,
                                    std::string_view decimalSeparator) {
    std::vector<RunCourse> runs;
    if (readings.Empty()) {
        return runs;
    }
    const std::vector<TReactionState>& starts = end.Starts;
    for (std::size_t run = 0; run < starts.size(); ++run) {
        // A run's first state is its start (after its change); its steps
        // follow on the plot's numbering.
        const int first = static_cast<int>(run) * kRunSteps;
        const int last = std::min(first + kRunSteps, readings.LastStep());
        if (last <= first && run > 0) {
            break;
        }
        RunStates states{{&starts[run]}, {0}};
        for (int step = first + 1; step <= last; ++step) {
            states.States.push_back(&readings.State(step));
            states.Minutes.push_back(step - first);
        }
        RunCourse course;
        course.Run = static_cast<int>(run) + 1;
        course.StartHour = first / 60;
        course.Temperature = CelsiusText(starts[run], decimalSeparator);
        course.OneSecondSteps = experiment.Entered.Steps == StepLength::One;
        for (const StepTrouble& trouble : end.Troubles) {
            if (experiment.Entered.Steps == StepLength::Sixty &&
                trouble.Run == static_cast<int>(run) && trouble.Step <= last) {
                course.Trouble = trouble.What;
                course.TroubleAt = ClockTime(trouble.State.ElapsedSeconds);
            }
        }
        course.Minutes = states.Minutes.back();
        for (std::size_t species = 0; species < 3; ++species) {
            course.Species.at(species) =
                Course(states, static_cast<Gas>(species), decimalSeparator);
        }
        course.K = TwoDecimals(EquilibriumConstant(*states.States.back()), decimalSeparator);
        course.Q = QuotientText(QuotientOf(*states.States.back()), [decimalSeparator](Working q) {
            return FormatFixed(q, 2, 0, decimalSeparator);
        });
        runs.push_back(std::move(course));
    }
    return runs;
}

std::string DescriptionText(const std::vector<RunCourse>& runs, const DescriptionPhrases& phrases) {
    std::vector<std::string> sentences;
    if (!runs.empty() && runs.front().OneSecondSteps) {
        sentences.push_back(phrases.InOneSecondSteps);
    }
    for (const RunCourse& run : runs) {
        if (runs.size() > 1) {
            sentences.push_back(
                FillPhrase(phrases.RunLead, {{"run", std::to_string(run.Run)},
                                             {"hour", std::to_string(run.StartHour)},
                                             {"temperature", run.Temperature}}));
        }
        if (run.Minutes < kRunSteps) {
            sentences.push_back(
                FillPhrase(phrases.Lasted, {{"time", TimeText(run.Minutes, phrases)}}));
        }
        const bool untrusted = run.Trouble.has_value();
        for (const SpeciesCourse& species : run.Species) {
            sentences.push_back(SpeciesSentence(species, phrases, untrusted));
        }
        sentences.push_back(run.Q.empty()
                                ? FillPhrase(phrases.QUndefined, {{"k", run.K}})
                                : FillPhrase(phrases.Equilibrium, {{"k", run.K}, {"q", run.Q}}));
        if (untrusted) {
            sentences.push_back(TroubleText(*run.Trouble, run.TroubleAt, run.Temperature, phrases) +
                                ". " + phrases.Untrusted);
        }
    }
    std::string text;
    for (const std::string& sentence : sentences) {
        text += text.empty() ? "" : " ";
        text += sentence;
    }
    return text;
}

} // namespace tavrolin
