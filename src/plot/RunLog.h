// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotWords.h"
#include "model/Experiment.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tavrolin {

// How a showing's last run ended.
enum class RunEnding { Whole, FailedStep, Overflow, Closed };

// One row of the log: a showing that ran, as it stood when its last run
// ended.
struct LoggedRun {
    std::string When; // local time, "2027-01-03 14:05:12"
    Experiment Run;   // the start, its step length and the changes made
    TReactionState Final;
    RunEnding Ending = RunEnding::Whole;
};

// The local time now as the log writes it.
std::string LocalTimeNow();

// The runs of the program's (or the page's) lifetime, a row for each
// showing that ran.
class RunLog {
public:
    // A showing begins: its row comes with its first run's end.
    void Begin(std::string when = LocalTimeNow());
    // The showing's last run has ended: its row says how it stands now.
    void RunEnded(const Experiment& run, const TReactionState& ended, RunEnding ending);
    [[nodiscard]] const std::vector<LoggedRun>& Rows() const { return rows_; }

private:
    std::vector<LoggedRun> rows_;
    std::string when_;
    bool begun_ = false; // the showing has no row yet
};

// How a run ended, from what the experiment's own end and the plot say.
RunEnding EndingOf(const ExperimentEnd& end, const TReactionState& ended, int runs,
                   bool overflowed);

// The log as a CSV file, a row per showing after the header, numbers as the
// companion writes them ("%.10Lg"); K and Q empty where there are none.
std::string RunLogText(const std::vector<LoggedRun>& rows);

// The log as a table shows it: headings, then rows with the start as its
// label ("1 1 0 at 350 °C") and the values to four significant figures.
inline constexpr std::size_t kRunLogColumns = 11;
std::array<std::string, kRunLogColumns> RunLogHeadings(const PlotWords& words);
std::vector<std::array<std::string, kRunLogColumns>> RunLogRows(const std::vector<LoggedRun>& rows,
                                                                std::string_view decimalSeparator,
                                                                const PlotWords& words);

} // namespace tavrolin
