// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunLog.h"

#include "HourlyTable.h"
#include "KeptRuns.h"
#include "PlotText.h"
#include "model/Change.h"
#include "model/Equilibrium.h"
#include "model/RunTable.h"

#include <ctime>

namespace tavrolin {
namespace {

// Keeps one row per showing and writes the rows out as CSV or as a table in the user's language.
// Begin only notes the time; the first RunEnded after it adds the row, and later calls overwrite
// that row until the next Begin. EndingOf sorts out how a run ended, for the caller to pass to
// RunEnded. Both writers number rows from 1 by position, and each must keep its cells in the order
// of its own headings.
constexpr std::string_view kLogHeader =
    "run,when,h2_start,i2_start,hi_start,temperature,steps,changes,h2,i2,hi,k,q,ended\n";

// Fixed tokens for the CSV, the same in every language, unlike EndingWords.
std::string_view EndingToken(RunEnding ending) {
    switch (ending) {
    case RunEnding::Whole:
        return "whole";
    case RunEnding::FailedStep:
        return "failed";
    case RunEnding::Overflow:
        return "overflow";
    case RunEnding::Closed:
        break;
    }
    return "closed";
}

// Returns a reference into words, so words must outlive its use; RunLogRows copies it into a cell
// at once.
const std::string& EndingWords(RunEnding ending, const PlotWords& words) {
    switch (ending) {
    case RunEnding::Whole:
        return words.EndedWhole;
    case RunEnding::FailedStep:
        return words.EndedFailed;
    case RunEnding::Overflow:
        return words.EndedOverflow;
    case RunEnding::Closed:
        break;
    }
    return words.EndedClosed;
}

// Puts the separator between entries only, so a run without changes gives an empty string. The
// caller supplies both separator and wording, which lets the CSV and the table share this loop.
std::string Changes(const Experiment& run, std::string_view separator,
                    const std::function<std::string(const ReactionChange&)>& text) {
    std::string changes;
    for (const ReactionChange& change : run.Changes) {
        if (!changes.empty()) {
            changes += separator;
        }
        changes += text(change);
    }
    return changes;
}

std::string Optional(const std::optional<Working>& value) {
    return value ? TableDecimal(*value) : std::string();
}

} // namespace

std::string LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The text takes 19 characters plus the terminator, so 32 is enough; strftime returns the
    // length without the terminator.
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return {text.data(), length};
}

// A second call before any run has ended replaces the noted time, and the earlier showing leaves
// no row.
void RunLog::Begin(std::string when) {
    when_ = std::move(when);
    begun_ = true;
}

void RunLog::RunEnded(const Experiment& run, const TReactionState& ended, RunEnding ending) {
    if (begun_) {
        rows_.push_back({when_, {}, {}, {}});
        begun_ = false;
    }
    // With no showing ever begun there is no row to update, and back() on an empty vector would be
    // undefined.
    if (rows_.empty()) {
        return;
    }
    LoggedRun& row = rows_.back();
    row.Run = run;
    row.Final = ended;
    row.Ending = ending;
}

// The order of the tests matters: an overflow wins over everything else, and a failed step over a
// whole run.
RunEnding EndingOf(const ExperimentEnd& end, const TReactionState& ended, int runs,
                   bool overflowed) {
    if (overflowed) {
        return RunEnding::Overflow;
    }
    // A failed computation counts only if the plot got as far as the failure. If it fails at 7200
    // s and the plot stopped at 3600 s, the last test decides instead.
    if (!end.Ok && ended.ElapsedSeconds >= end.Final.ElapsedSeconds) {
        return RunEnding::FailedStep;
    }
    // Whole needs the exact full time of all the runs, at 60 seconds for each of kRunSteps; any
    // other time counts as closed.
    return ended.ElapsedSeconds == runs * kRunSteps * 60 ? RunEnding::Whole : RunEnding::Closed;
}

std::string RunLogText(const std::vector<LoggedRun>& rows) {
    std::string text(kLogHeader);
    int number = 0;
    for (const LoggedRun& row : rows) {
        const TReactionState& final = row.Final;
        const auto start = EnteredValues(row.Run.Entered);
        // Fields are joined without quoting, so changes are separated by a space: a comma would
        // start a new column.
        text += std::to_string(++number) + ',' + row.When + ',' + start[0] + ',' + start[1] + ',' +
                start[2] + ',' + start[3] + ',' +
                (row.Run.Entered.Steps == StepLength::One ? "1" : "60") + ',' +
                Changes(row.Run, " ", ChangeText) + ',' +
                TableValue(final.ConcH2, TableValues::Decimal) + ',' +
                TableValue(final.ConcI2, TableValues::Decimal) + ',' +
                TableValue(final.ConcHI, TableValues::Decimal) + ',' +
                Optional(EquilibriumConstant(final)) + ',' + Optional(ReactionQuotient(final)) +
                ',' + std::string(EndingToken(row.Ending)) + '\n';
    }
    return text;
}

// The order must match the cells in RunLogRows. A heading left out would still compile and leave
// the last one empty.
std::array<std::string, kRunLogColumns> RunLogHeadings(const PlotWords& words) {
    return {words.LogRun,
            words.LogWhen,
            words.LogStart,
            words.LogSteps,
            words.LogChanges,
            "H2 (mol/L)",
            "I2 (mol/L)",
            "HI (mol/L)",
            "K",
            "Q",
            words.LogEnded};
}

std::vector<std::array<std::string, kRunLogColumns>> RunLogRows(const std::vector<LoggedRun>& rows,
                                                                std::string_view decimalSeparator,
                                                                const PlotWords& words) {
    const auto figures = [decimalSeparator](Working x) {
        return TableFigures(x, decimalSeparator);
    };
    // The state holds its concentrations as six-byte reals, which must be converted before they
    // can be formatted.
    const auto concentration = [&figures](const SixByteReal& value) {
        return figures(LoadSixByteReal(value));
    };
    std::vector<std::array<std::string, kRunLogColumns>> shown;
    int number = 0;
    for (const LoggedRun& row : rows) {
        const TReactionState& final = row.Final;
        const auto k = EquilibriumConstant(final);
        // Unlike the CSV, these cells use the user's decimal separator, and Q goes through
        // QuotientText, so a zero or infinite quotient is shown as such.
        shown.push_back({std::to_string(++number), row.When,
                         StartLabel(row.Run.Entered, words.KeptRun, decimalSeparator),
                         row.Run.Entered.Steps == StepLength::One ? "1 s" : "60 s",
                         Changes(row.Run, ", ",
                                 [decimalSeparator](const ReactionChange& change) {
                                     return ChangeLabel(change, decimalSeparator);
                                 }),
                         concentration(final.ConcH2), concentration(final.ConcI2),
                         concentration(final.ConcHI), k ? figures(*k) : std::string(),
                         QuotientText(QuotientOf(final), figures), EndingWords(row.Ending, words)});
    }
    return shown;
}

} // namespace tavrolin
