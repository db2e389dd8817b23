// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotDescription.h"

#include "PlotText.h"
#include "model/Change.h"
#include "model/Equilibrium.h"
#include "model/LabelShare.h"
#include "model/RunTable.h"
#include "model/WorkingArithmetic.h"

#include <algorithm>
#include <array>

namespace tavrolin {
namespace {

constexpr std::array kGases{Gas::H2, Gas::I2, Gas::HI};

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
    return course;
}

// The labelled iodine of a run that has it: where its share in HI went, how
// long it took to come within a point of full mixing and stay there, and
// whether the concentrations held still meanwhile.
std::optional<RunCourse::LabelCourse> LabelCourseOf(const RunStates& run,
                                                    std::string_view separator) {
    const TReactionState& start = *run.States.front();
    const TReactionState& end = *run.States.back();
    const auto first = LabelledShareInHI(start);
    const auto last = LabelledShareInHI(end);
    const auto mixed = MixedShareInHI(end);
    if (!first || !last || !mixed) {
        return std::nullopt;
    }
    const auto whole = [separator](Working x) { return FormatFixed(x, 0, 0, separator); };
    RunCourse::LabelCourse course{whole(*first), whole(*last), whole(*mixed), !(*last < *first)};
    const auto near = [](const TReactionState& state) {
        const auto share = LabelledShareInHI(state);
        const auto full = MixedShareInHI(state);
        if (!share || !full) {
            return false;
        }
        const Working apart = *share - *full;
        return !(apart > Exact(1.0L)) && !(apart < Exact(-1.0L));
    };
    std::size_t settled = run.States.size();
    while (settled > 0 && near(*run.States[settled - 1])) {
        --settled;
    }
    course.Minutes = settled < run.States.size() ? run.Minutes.at(settled) : run.Minutes.back();
    // Not std::ranges: the browser edition's library has no ranges algorithms yet.
    course.Steady =
        std::all_of(run.States.begin(), run.States.end(), [&start](const TReactionState* state) {
            return std::all_of(kGases.begin(), kGases.end(), [&start, state](Gas gas) {
                const Working from = LoadSixByteReal(ConcentrationOf(start, gas));
                const Working drift =
                    (LoadSixByteReal(ConcentrationOf(*state, gas)) - from) * FromInteger(1000);
                return !(drift > from) && !(drift < -from);
            });
        });
    return course;
}

// Q against K at the run's start, and the first minute from which Q stays
// within 1 % of K to the run's last step.
void JudgeEquilibrium(const RunStates& run, std::string_view separator, RunCourse& course) {
    const TReactionState& start = *run.States.front();
    const Quotient q = QuotientOf(start);
    const auto k = EquilibriumConstant(start);
    const auto figures = [separator](Working x) { return SignificantText(x, 3, separator); };
    course.StartQ = QuotientText(q, figures);
    course.StartK = k ? figures(*k) : std::string();
    if (k && q.Kind != QuotientKind::Undefined) {
        course.Way =
            AtEquilibrium(start) ? Shift::None
            : q.Kind == QuotientKind::Zero || (q.Kind == QuotientKind::Finite && q.Value < *k)
                ? Shift::Forward
                : Shift::Back;
    }
    std::size_t settled = run.States.size();
    while (settled > 0 && AtEquilibrium(*run.States[settled - 1])) {
        --settled;
    }
    if (settled < run.States.size()) {
        course.EquilibriumMinutes = run.Minutes.at(settled);
    }
    course.EndQOverK = QuotientText(
        QuotientOverK(QuotientOf(*run.States.back()), EquilibriumConstant(*run.States.back())),
        figures);
}

std::string ChangeSentence(const RunCourse& run, const DescriptionPhrases& phrases) {
    const ReactionChange& change = *run.Change;
    const std::string hour = std::to_string(run.StartHour);
    switch (change.Kind) {
    case ChangeKind::Add:
    case ChangeKind::Remove:
        return FillPhrase(change.Kind == ChangeKind::Add ? phrases.Added : phrases.Removed,
                          {{"hour", hour},
                           {"amount", run.ChangeValue},
                           {"species", std::string(Formula(change.Species))}});
    case ChangeKind::Temperature:
        return FillPhrase(phrases.Heated, {{"hour", hour}, {"temperature", run.ChangeValue}});
    case ChangeKind::LabelIodine:
        return FillPhrase(phrases.Labelled, {{"hour", hour}, {"share", run.ChangeValue}});
    case ChangeKind::Volume:
        break;
    }
    return FillPhrase(phrases.Diluted, {{"hour", hour}, {"factor", run.ChangeValue}});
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

std::string SpeciesSentence(const SpeciesCourse& course, const DescriptionPhrases& phrases) {
    const std::string& phrase = course.Way == Trend::Stays   ? phrases.Stays
                                : course.Way == Trend::Rises ? phrases.Rises
                                                             : phrases.Falls;
    return FillPhrase(phrase,
                      {{"species", course.Species}, {"start", course.Start}, {"end", course.End}}) +
           phrases.Steady;
}

// Q against K at the start: which way the net reaction runs.
std::string ShiftSentence(const RunCourse& run, const DescriptionPhrases& phrases) {
    const std::string& shift = run.Way == Shift::Forward ? phrases.Forward
                               : run.Way == Shift::Back  ? phrases.Back
                                                         : phrases.NoShift;
    return FillPhrase(shift, {{"q", run.StartQ}, {"k", run.StartK}});
}

// Whether and when the run reaches equilibrium.
void EquilibriumSentence(const RunCourse& run, const DescriptionPhrases& phrases,
                         std::vector<std::string>& sentences) {
    if (run.Way == Shift::Unknown) {
        sentences.push_back(FillPhrase(phrases.QUndefined, {{"k", run.K}}));
        return;
    }
    if (run.Way == Shift::None && run.EquilibriumMinutes == 0) {
        return;
    }
    sentences.push_back(
        run.EquilibriumMinutes
            ? FillPhrase(phrases.Reached, {{"time", TimeText(*run.EquilibriumMinutes, phrases)}})
            : FillPhrase(phrases.NotReached,
                         {{"time", TimeText(run.Minutes, phrases)}, {"ratio", run.EndQOverK}}));
}

// The labelled iodine's course: spread out over a time, or keeping with
// full mixing from the start (as the concentrations move after a change).
void LabelSentences(const RunCourse::LabelCourse& label, const DescriptionPhrases& phrases,
                    std::vector<std::string>& sentences) {
    if (label.Steady) {
        sentences.push_back(phrases.StayedStill);
    }
    const std::initializer_list<std::pair<std::string_view, std::string>> values{
        {"start", label.Start},
        {"end", label.End},
        {"time", TimeText(label.Minutes, phrases)},
        {"mixed", label.Mixed}};
    if (label.Minutes == 0) {
        sentences.push_back(FillPhrase(phrases.LabelMixed, values));
        return;
    }
    sentences.push_back(FillPhrase(label.Rose ? phrases.LabelRose : phrases.LabelFell, values));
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
                       {"q", TwoDecimals(QuotientOf(ended), decimalSeparator)}});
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
        if (run > 0 && run - 1 < experiment.Changes.size()) {
            course.Change = experiment.Changes[run - 1];
            course.ChangeValue =
                TableDecimal(LoadSixByteReal(course.Change->Value), decimalSeparator);
        }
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
        JudgeEquilibrium(states, decimalSeparator, course);
        course.Label = LabelCourseOf(states, decimalSeparator);
        course.K = TwoDecimals(EquilibriumConstant(*states.States.back()), decimalSeparator);
        course.Q = TwoDecimals(QuotientOf(*states.States.back()), decimalSeparator);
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
        sentences.push_back(
            runs.size() > 1 ? FillPhrase(phrases.RunLead, {{"run", std::to_string(run.Run)},
                                                           {"hour", std::to_string(run.StartHour)},
                                                           {"temperature", run.Temperature}})
                            : FillPhrase(phrases.SingleLead, {{"temperature", run.Temperature}}));
        if (run.Change) {
            sentences.push_back(ChangeSentence(run, phrases));
        }
        if (run.Minutes < kRunSteps) {
            sentences.push_back(
                FillPhrase(phrases.Lasted, {{"time", TimeText(run.Minutes, phrases)}}));
        }
        const bool untrusted = run.Trouble.has_value();
        if (!untrusted && run.Way != Shift::Unknown) {
            sentences.push_back(ShiftSentence(run, phrases));
        }
        for (const SpeciesCourse& species : run.Species) {
            sentences.push_back(SpeciesSentence(species, phrases));
        }
        if (!untrusted) {
            EquilibriumSentence(run, phrases, sentences);
        }
        if (run.Label) {
            LabelSentences(*run.Label, phrases, sentences);
        }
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
