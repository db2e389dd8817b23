// SPDX-License-Identifier: GPL-3.0-or-later
// The reading cursor's values are the run's own rows, the same as its table.
#include "plot/RunReadings.h"

#include "model/RunTable.h"
#include "plot/Animation.h"
#include "plot/ViewScales.h"
#include "support/Entered.h"

#include <gtest/gtest.h>
#include <sstream>

namespace tavrolin {
namespace {

struct ReadingCase {
    const char* Name;
    long double H2;
    long double I2;
    long double HI;
    int Celsius;
    int LastStep; // as the window asks: 1200 after a run, fewer after an overflow
    int Readable; // the last step the cursor reaches
};

void PrintTo(const ReadingCase& c, std::ostream* os) {
    *os << c.Name;
}

// The table's rows in bytes: step -> "h2,i2,hi".
std::vector<std::string> TableRows(const TReactionState& entered) {
    std::istringstream table(RunTableText(entered, TableValues::Bytes));
    std::vector<std::string> rows;
    std::string row;
    std::getline(table, row); // the header
    while (std::getline(table, row)) {
        std::vector<std::string> cells;
        std::istringstream line(row);
        for (std::string cell; std::getline(line, cell, ',');) {
            cells.push_back(cell);
        }
        rows.push_back(cells[2] + ',' + cells[3] + ',' + cells[4] + ',' + cells[7]);
    }
    return rows;
}

class RunReadingsTest : public testing::TestWithParam<ReadingCase> {};

TEST_P(RunReadingsTest, StepsAreTheTablesRows) {
    const ReadingCase& c = GetParam();
    const TReactionState entered = test::Entered(c.H2, c.I2, c.HI, c.Celsius);
    const RunReadings readings(entered, c.LastStep);
    ASSERT_EQ(readings.LastStep(), c.Readable);
    const std::vector<std::string> rows = TableRows(entered);
    for (const int step : {0, 1, 120, 1200}) {
        if (step > c.Readable) {
            continue;
        }
        const TReactionState& state = readings.State(step);
        EXPECT_EQ(TableValue(state.ConcH2, TableValues::Bytes) + ',' +
                      TableValue(state.ConcI2, TableValues::Bytes) + ',' +
                      TableValue(state.ConcHI, TableValues::Bytes) + ',' +
                      std::string(StepStatus(state, true)),
                  rows.at(static_cast<std::size_t>(step)))
            << "step " << step;
        EXPECT_EQ(state.ElapsedSeconds, step * 60);
    }
}

INSTANTIATE_TEST_SUITE_P(
    RunReadings, RunReadingsTest,
    testing::Values(ReadingCase{"ToEquilibrium", 1, 1, 0, 350, 1200, 1200},
                    ReadingCase{"AllThreeAtTheStart", 0.3L, 0.2L, 0.1L, 250, 1200, 1200},
                    ReadingCase{"HydrogenIodideOnly", 0, 0, 2, 400, 1200, 1200},
                    // A step that fails ends the rows before it, as the plot ends.
                    ReadingCase{"FailedStep", 1, 1, 0, 450, 1200, 5},
                    // After an overflow the window reads up to the last plotted step.
                    ReadingCase{"Overflow", 0, 0, 2, 450, 3, 3},
                    // A paused run reads up to the step it holds after.
                    ReadingCase{"Paused", 1, 1, 0, 350, 120, 120}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(RunReadings, TextIsTimeConcentrationsAndQ) {
    const RunReadings readings(test::Entered(1, 1, 0, 350), 1200);
    const Reading start = readings.At(0, ".");
    EXPECT_EQ(start.Time, "0:00");
    EXPECT_EQ(start.H2, "1.000");
    EXPECT_EQ(start.HI, "0.000");
    EXPECT_EQ(start.Q, "0"); // no HI yet
    const Reading later = readings.At(125, ",");
    EXPECT_EQ(later.Time, "2:05");
    EXPECT_NE(later.Q.find(','), std::string::npos);
    const Reading end = readings.At(1200, ".");
    EXPECT_EQ(end.Time, "20:00");
    EXPECT_EQ("[" + end.HI + "]", "[1.547]"); // as the final value shows it
    EXPECT_EQ(end.Q, "46.54");
}

// The cursor's line lands on the pixel nearest the mouse that a step was
// drawn at, and both ends of the axis read the first and the last step.
TEST(RunReadings, NearestStepFollowsTheCurvesX) {
    const RunReadings readings(test::Entered(1, 1, 0, 350), 1200);
    for (const std::int32_t width : {540, 930, 1820, 3000}) {
        for (std::int32_t x = 80; x <= 80 + width; x += 7) {
            std::int32_t best = INT32_MAX;
            for (int step = 0; step <= 1200; ++step) {
                best = std::min(best, std::abs(PlotX(step * 60, width) - x));
            }
            const int chosen = readings.NearestStep(x, width);
            EXPECT_EQ(std::abs(PlotX(chosen * 60, width) - x), best) << width << ' ' << x;
        }
        EXPECT_EQ(readings.NearestStep(80, width), 0);
        EXPECT_EQ(readings.NearestStep(80 + width, width), 1200);
        EXPECT_EQ(readings.NearestStep(0, width), 0);                  // left of the plot
        EXPECT_EQ(readings.NearestStep(80 + width + 50, width), 1200); // right of it
    }
    // A shorter run reads no further than its last step.
    EXPECT_EQ(RunReadings(test::Entered(1, 1, 0, 350), 120).NearestStep(500, 930), 120);
}

TEST(RunReadings, ReadAWholeExperimentAtEachRunsTemperature) {
    TReactionState entered = test::Entered(1, 1, 0, 350);
    ReactionChange hotter{ChangeKind::Temperature, Gas::H2, test::Stored(400)};
    ReactionChange moreH2{ChangeKind::Add, Gas::H2, test::Stored(0.5L)};
    const Experiment experiment{entered, {moreH2, hotter}};
    const RunReadings readings(experiment, 3600);
    ASSERT_EQ(readings.LastStep(), 3600);
    EXPECT_EQ(readings.Runs(), 3);
    // Step 1200 is the first run's end, not the state after the change.
    EXPECT_EQ(readings.State(1200).ConcH2, RunModel(entered).Final.ConcH2);
    TReactionState afterChange = RunStarts(experiment).at(1);
    ASSERT_TRUE(StepReaction(afterChange));
    EXPECT_EQ(readings.State(1201).ConcH2, afterChange.ConcH2);
    EXPECT_EQ(readings.At(1300, ".").Lines(PlotView::Concentrations, PlotWords{})[0],
              "21:40 at 350 \u00B0C");
    EXPECT_EQ(readings.At(3000, ",").Lines(PlotView::Concentrations, PlotWords{})[0],
              "50:00 at 400 \u00B0C");
    // Three runs share the plot's width: the middle of a 900-pixel axis is
    // 30 hours in.
    EXPECT_EQ(readings.NearestStep(80 + 450, 900), 1800);
    EXPECT_EQ(RunReadings(Experiment{entered, {moreH2}}, 2400)
                  .At(5, ".")
                  .Lines(PlotView::Concentrations, PlotWords{})[0],
              "0:05 at 350 \u00B0C");
}

// The reading box reads both rates in the unit its axis is labelled in,
// from the start's large rates to a cold run's small ones.
TEST(RunReadings, RatesReadInTheRatesAxissUnit) {
    const auto heat = [](int celsius) {
        return ReactionChange{ChangeKind::Temperature, Gas::H2, test::Stored(celsius)};
    };
    struct UnitCase {
        const char* Case;
        Experiment Run;
        int Step;
        std::string Forward;
    };
    const std::vector<UnitCase> cases{
        {"the start, far above equilibrium", {test::Entered(1, 1, 0, 350), {}}, 0, "forward "},
        {"equilibrium",
         {test::Entered(1, 1, 0, 350), {}},
         1200,
         "forward 76.6 \u00B5mol/(L\u00B7s)"},
        {"cold after hot", {test::Entered(1, 1, 0, 350), {heat(400), heat(300)}}, 3600, "forward "},
        {"nothing but HI at 250 C", {test::Entered(0, 0, 0.1L, 250), {}}, 0, "forward 0 "},
    };
    for (const UnitCase& c : cases) {
        const std::vector<TReactionState> starts = RunStarts(c.Run);
        const std::string unit = RateAxis(starts, RunRanges(starts), ".", PlotWords{}).RateUnit;
        const auto lines = RunReadings(c.Run, kRunSteps * static_cast<int>(starts.size()))
                               .At(c.Step, ".")
                               .Lines(PlotView::Rates, PlotWords{});
        EXPECT_EQ(lines.at(1).rfind(c.Forward, 0), 0U) << c.Case << ": " << lines.at(1);
        for (const std::size_t line : {1U, 2U}) {
            EXPECT_EQ(lines.at(line).substr(lines.at(line).size() - unit.size()), unit)
                << c.Case << ": " << lines.at(line) << " against the axis's " << unit;
        }
        // No reading ends in an empty value: at the start nothing goes back.
        EXPECT_NE(lines.at(3), "forward/reverse ") << c.Case;
    }
}

} // namespace
} // namespace tavrolin
