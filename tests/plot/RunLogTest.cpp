// SPDX-License-Identifier: GPL-3.0-or-later
// The log of runs: a row for each showing that ran, as it stood when its
// last run ended, its values the companion's.
#include "plot/RunLog.h"

#include "support/CsvRows.h"
#include "support/Entered.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace tavrolin {
namespace {

using test::Lines;

// A showing of this experiment whose last run ended in ended.
void Show(RunLog& log, const char* when, const Experiment& experiment, const TReactionState& ended,
          bool overflowed = false) {
    log.Begin(when);
    const ExperimentEnd end = RunExperiment(experiment);
    log.RunEnded(experiment, ended, EndingOf(end, ended, end.Runs, overflowed));
}

void Show(RunLog& log, const char* when, const Experiment& experiment) {
    Show(log, when, experiment, RunExperiment(experiment).Final);
}

// The rows' final values are those of the companion for the same values:
// its --sweep row for a single run (k, q too), the last row of its table
// for an experiment.
TEST(RunLog, ARowForEachShowingWithTheCompanionsValues) {
    RunLog log;
    Show(log, "2027-01-03 10:00:00", {test::Entered(1, 1, 0, 350), {}});
    Experiment changed{test::Entered(0, 0, 2, 350), {}};
    changed.Changes.push_back({ChangeKind::Add, Gas::H2, test::Stored(0.5L)});
    Show(log, "2027-01-03 10:01:00", changed);
    Show(log, "2027-01-03 10:02:00", {test::Entered(1, 1, 0, 450), {}});
    // Closed after an hour of its second run: the state then.
    const Experiment closed{test::Entered(1, 1, 0, 350, StepLength::One), {}};
    TReactionState hour = RunExperiment(closed).Starts.front();
    for (int step = 0; step < 60; ++step) {
        ASSERT_TRUE(StepReaction(hour));
    }
    Show(log, "2027-01-03 10:03:00", closed, hour);
    // Overflowed in the plot: the run's own end, as the plot left it.
    Show(log, "2027-01-03 10:04:00", {test::Entered(1, 1, 0, 350), {}},
         RunExperiment({test::Entered(1, 1, 0, 350), {}}).Final, true);

    const std::vector<std::string> lines = Lines(RunLogText(log.Rows()));
    ASSERT_EQ(lines.size(), 6U);
    EXPECT_EQ(lines[0],
              "run,when,h2_start,i2_start,hi_start,temperature,steps,changes,h2,i2,hi,k,q,ended");
    EXPECT_EQ(lines[1], "1,2027-01-03 10:00:00,1,1,0,350,60,,0.2267106914,0.2267106914,"
                        "1.546578617,46.53717326,46.53717325,whole");
    EXPECT_EQ(lines[2], "2,2027-01-03 10:01:00,0,0,2,350,60,H2+0.5,0.6111249197,0.1111249197,"
                        "1.777750161,46.53717326,46.53717326,whole")
        << "the last row of the companion's table";
    EXPECT_EQ(lines[3], "3,2027-01-03 10:02:00,1,1,0,450,60,,-5.123676585e+35,-5.123676585e+35,"
                        "1.024735317e+36,26.77934806,,failed")
        << "the companion's --sweep 450:450:1 row";
    EXPECT_TRUE(lines[4].starts_with("4,2027-01-03 10:03:00,1,1,0,350,1,,")) << lines[4];
    EXPECT_TRUE(lines[4].ends_with(",closed")) << lines[4];
    EXPECT_TRUE(lines[5].ends_with(",overflow")) << lines[5];
}

// A showing's row says how it stands after each of its runs and an undo;
// a showing whose scales failed ran nothing and has none.
TEST(RunLog, AShowingsRowFollowsItsRuns) {
    RunLog log;
    log.Begin("before");
    log.Begin("2027-01-03 11:00:00");
    Experiment experiment{test::Entered(1, 1, 0, 350), {}};
    log.RunEnded(experiment, RunExperiment(experiment).Final, RunEnding::Whole);
    experiment.Changes.push_back({ChangeKind::Temperature, Gas::H2, test::Stored(400)});
    log.RunEnded(experiment, RunExperiment(experiment).Final, RunEnding::Whole);
    ASSERT_EQ(log.Rows().size(), 1U);
    EXPECT_EQ(log.Rows()[0].When, "2027-01-03 11:00:00");
    EXPECT_EQ(log.Rows()[0].Run.Changes.size(), 1U);

    const auto rows = RunLogRows(log.Rows(), ",", PlotWords{});
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0][2], "1 1 0 at 350 \u00B0C");
    EXPECT_EQ(rows[0][3], "60 s");
    EXPECT_EQ(rows[0][4], "400 \u00B0C");
    EXPECT_EQ(rows[0][10], "whole");
    EXPECT_EQ(RunLogHeadings(PlotWords{})[0], "Run");
}

} // namespace
} // namespace tavrolin
