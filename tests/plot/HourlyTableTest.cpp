// SPDX-License-Identifier: GPL-3.0-or-later
// The table view: an hour a row, the state each change left, and Q, K and
// Q/K, to four figures of the CSV's ten.
#include "plot/HourlyTable.h"

#include "model/RunTable.h"
#include "support/ByteText.h"
#include "support/CsvRows.h"
#include "support/Entered.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

// A row of the companion's CSV: its step, the three concentrations and its
// status ("ok", or the change's text for the state the change left).
struct CsvRow {
    int Step = 0;
    std::array<long double, 3> Concentrations{};
    std::string Status;
};

std::vector<CsvRow> Csv(const Experiment& experiment) {
    std::vector<CsvRow> rows;
    for (const auto& cells : test::CsvRows(RunTableText(experiment, TableValues::Decimal))) {
        rows.push_back({std::stoi(cells.at(0)),
                        {std::stold(cells.at(2)), std::stold(cells.at(3)), std::stold(cells.at(4))},
                        cells.back()});
    }
    return rows;
}

// Whether a table cell is the CSV's value to four significant figures.
void ExpectFourFiguresOf(const std::string& cell, long double csv, const std::string& where) {
    if (csv == 0) {
        EXPECT_EQ(cell, "0") << where;
        return;
    }
    EXPECT_LE(std::fabs(std::stold(cell) - csv), 5e-4L * std::fabs(csv)) << where << ": " << cell;
    // Four figures, not fewer, nor the CSV's ten.
    std::string digits;
    for (const char c : cell) {
        digits += std::isdigit(static_cast<unsigned char>(c)) != 0 ? std::string(1, c) : "";
    }
    EXPECT_EQ(digits.substr(digits.find_first_not_of('0')).size(), 4U) << where << ": " << cell;
}

const ReactionChange kMoreH2{ChangeKind::Add, Gas::H2, test::Stored(0.5L)};
const ReactionChange kHotter{ChangeKind::Temperature, Gas::H2, test::Stored(400)};
const ReactionChange kHalfVolume{ChangeKind::Volume, Gas::H2, test::Stored(0.5L)};

TEST(HourlyTable, AnHourARowAndTheLastStepWithQKAndQOverK) {
    const TReactionState entered = test::Entered(1, 1, 0, 350);
    const auto full = HourlyRows(RunReadings(entered, 1200), ".");
    ASSERT_EQ(full.size(), 21U);
    EXPECT_EQ(full.back().Time, "20:00");
    EXPECT_EQ(full.back().Values,
              (std::array<std::string, 6>{"0.2267", "0.2267", "1.547", "46.54", "46.54", "1.000"}));
    const auto cut = HourlyRows(RunReadings(entered, 130), ".");
    std::vector<int> steps;
    for (const HourlyRow& row : cut) {
        steps.push_back(row.Step);
        EXPECT_FALSE(row.AfterChange);
    }
    EXPECT_EQ(steps, (std::vector<int>{0, 60, 120, 130}));
    EXPECT_EQ(cut[0].Values,
              (std::array<std::string, 6>{"1.000", "1.000", "0", "0", "46.54", "0"}));
    EXPECT_EQ(cut[3].Time, "2:10");
    EXPECT_EQ(HourlyHeadings(PlotWords{}),
              (std::array<std::string, kHourlyColumns>{"Time (h:min)", "H2 (mol/L)", "I2 (mol/L)",
                                                       "HI (mol/L)", "Q", "K", "Q/K"}));
}

TEST(HourlyTable, EachChangeHasARowAfterTheRunsEndWithTheCsvsValues) {
    const Experiment experiment{test::Entered(1, 1, 0, 350), {kMoreH2, kHotter, kHalfVolume}};
    const auto rows = HourlyRows(RunReadings(experiment, 4800), ".");
    std::vector<HourlyRow> changed;
    for (const HourlyRow& row : rows) {
        if (row.AfterChange) {
            changed.push_back(row);
        }
    }
    ASSERT_EQ(rows.size(), 21U * 4 - 3 + 3);
    ASSERT_EQ(changed.size(), 3U);
    EXPECT_EQ(rows.at(21).Time, "20:00 after +0.5\u00A0H2");
    EXPECT_EQ(rows.at(20).Time, "20:00"); // the run's end comes first
    EXPECT_EQ(changed[1].Time, "40:00 after 400\u00A0\u00B0C");
    EXPECT_EQ(changed[2].Time, "60:00 after V\u00A0\u00D70.5");
    std::vector<CsvRow> csvChanges;
    for (const CsvRow& row : Csv(experiment)) {
        if (row.Status != "ok") {
            csvChanges.push_back(row);
        }
    }
    ASSERT_EQ(csvChanges.size(), 3U);
    for (std::size_t i = 0; i < changed.size(); ++i) {
        EXPECT_EQ(changed[i].Step, csvChanges[i].Step);
        for (std::size_t gas = 0; gas < 3; ++gas) {
            ExpectFourFiguresOf(changed[i].Values.at(gas), csvChanges[i].Concentrations.at(gas),
                                csvChanges[i].Status);
        }
    }
    // Adding H2 drops Q below K; heating lowers K and leaves Q; halving the
    // volume leaves Q where it was.
    EXPECT_EQ(changed[0].Values[4], "46.54");
    EXPECT_LT(std::stold(changed[0].Values[5]), 0.5L);
    EXPECT_EQ(changed[1].Values[3], rows.at(41).Values[3]);
    EXPECT_NE(changed[1].Values[4], rows.at(41).Values[4]);
    EXPECT_EQ(changed[2].Values[3], rows.at(62).Values[3]);
}

TEST(HourlyTable, AChangeIsReadOnceItsRunHasBegunInTheUsersDecimals) {
    const Experiment experiment{test::Entered(1, 1, 0, 350), {kMoreH2}};
    const auto beforeIt = HourlyRows(RunReadings(experiment, 1199), ",");
    EXPECT_EQ(std::count_if(beforeIt.begin(), beforeIt.end(),
                            [](const HourlyRow& row) { return row.AfterChange; }),
              0);
    const auto atIt = HourlyRows(RunReadings(experiment, 1200), ",");
    ASSERT_EQ(atIt.size(), 22U);
    EXPECT_EQ(atIt.back().Time, "20:00 after +0,5\u00A0H2");
    EXPECT_EQ(atIt.back().Values[0].find('.'), std::string::npos);
    EXPECT_EQ(atIt.back().Values[4], "46,54");
}

} // namespace
} // namespace tavrolin
