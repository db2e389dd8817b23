// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Experiment.h"

#include "model/RunTable.h"
#include "support/ByteText.h"
#include "support/Changes.h"
#include "support/CsvRows.h"
#include "support/Entered.h"

#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

using test::Entered;
using test::Hex;
using test::Lines;
using test::Stored;

using test::Change;

TEST(ExperimentTable, WithoutChangesIsTheRunsTableByteForByte) {
    for (const TReactionState& entered : {Entered(1, 1, 0, 350), Entered(1, 1, 0, 450)}) {
        std::ostringstream run;
        WriteRunTable(run, entered, TableValues::Bytes);
        EXPECT_EQ(RunTableText(Experiment{entered, {}}, TableValues::Bytes), run.str());
    }
}

TEST(ExperimentTable, NumbersStepsOnAndPutsTheChangeRowAfterTheRunsLastRow) {
    const Experiment experiment{
        Entered(1, 1, 0, 350),
        {Change(ChangeKind::Add, Gas::H2, 0.5L), Change(ChangeKind::Temperature, Gas::H2, 400)}};
    const std::vector<std::string> lines = Lines(RunTableText(experiment, TableValues::Decimal));
    ASSERT_EQ(lines.size(), 1U + 1201 + 1 + 1200 + 1 + 1200);
    EXPECT_EQ(lines[1201], "1200,72000,0.2267106914,0.2267106914,1.546578617,7.660268684e-05,"
                           "7.660268684e-05,ok")
        << "the first run as the companion writes it alone";
    // 0.5 more H2: the forward rate jumps, the reverse one stays.
    EXPECT_EQ(lines[1202], "1200,72000,0.7267106914,0.2267106914,1.546578617,0.0002455463885,"
                           "7.660268684e-05,H2+0.5");
    EXPECT_TRUE(lines[1203].starts_with("1201,72060,")) << lines[1203];
    EXPECT_TRUE(lines[2403].ends_with(",T=400")) << lines[2403];
    EXPECT_TRUE(lines.back().starts_with("3600,216000,")) << lines.back();
}

TEST(Experiment, TheChangeRowIsTheNextRunsStart) {
    const Experiment experiment{Entered(1, 1, 0, 350), {Change(ChangeKind::Volume, Gas::H2, 2)}};
    const std::vector<TReactionState> starts = RunStarts(experiment);
    ASSERT_EQ(starts.size(), 2U);
    EXPECT_EQ(starts[0].ElapsedSeconds, 0);
    EXPECT_EQ(starts[1].ElapsedSeconds, 72000);
    const ExperimentEnd end = RunExperiment(experiment);
    EXPECT_TRUE(end.Ok);
    EXPECT_EQ(end.Runs, 2);
    EXPECT_EQ(end.Final.ElapsedSeconds, 144000);
    // Halving every concentration moves the equilibrium of H2 + I2 <=> 2 HI
    // nowhere: the quotient keeps its value, and the run stays at K.
    EXPECT_EQ(Hex(starts[1].KForward), Hex(starts[0].KForward));
}

TEST(Experiment, ARunThatFailsTakesNoFurtherChange) {
    const Experiment experiment{Entered(1, 1, 0, 450), {Change(ChangeKind::Add, Gas::H2, 0.5L)}};
    const ExperimentEnd end = RunExperiment(experiment);
    EXPECT_FALSE(end.Ok);
    EXPECT_EQ(end.Runs, 1);
    EXPECT_EQ(end.RefusedChange, 0);
    EXPECT_EQ(end.Problem, std::nullopt);
    const std::vector<std::string> lines = Lines(RunTableText(experiment, TableValues::Decimal));
    EXPECT_TRUE(lines.back().ends_with(",failed")) << lines.back();
    EXPECT_EQ(RunStarts(experiment).size(), 1U);
}

TEST(Experiment, StopsBeforeARefusedChangeAndSaysWhichAndWhy) {
    const Experiment experiment{
        Entered(1, 1, 0, 350),
        {Change(ChangeKind::Add, Gas::HI, 1), Change(ChangeKind::Add, Gas::HI, 2)}};
    const ExperimentEnd end = RunExperiment(experiment);
    EXPECT_EQ(end.Runs, 2);
    EXPECT_EQ(end.RefusedChange, 1);
    EXPECT_EQ(end.Problem, ChangeProblem::HIOutOfRange);
    EXPECT_EQ(end.Final.ElapsedSeconds, 144000);
}

TEST(Experiment, NameListsTheChangesAfterTheEnteredValues) {
    const Experiment experiment{
        Entered(1, 1, 0, 350),
        {Change(ChangeKind::Add, Gas::H2, 0.5L), Change(ChangeKind::Temperature, Gas::H2, 400)}};
    EXPECT_EQ(RunName(experiment), "H2 1 I2 1 HI 0 at 350 C, H2+0.5, T=400");
    EXPECT_EQ(RunName(Experiment{Entered(1, 1, 0, 350), {}}), "H2 1 I2 1 HI 0 at 350 C");
    EXPECT_EQ(RunName(Experiment{Entered(1, 1, 0, 440, StepLength::One),
                                 {Change(ChangeKind::Add, Gas::H2, 0.5L)}}),
              "H2 1 I2 1 HI 0 at 440 C, H2+0.5, 1-second steps");
}

// The status column of each table row: 1 1 0 at 425 C goes below zero at
// the first step and settles; at 450 C it runs away and fails at step 6.
TEST(ExperimentTable, CallsAStepBelowZeroNegativeNotOk) {
    const struct {
        const char* Name;
        Experiment Made;
        std::vector<std::string> Statuses; // of rows 0, 1, 2, ... as far as given
        std::optional<int> FirstBelowZero;
    } cases[] = {
        {"425 C", {Entered(1, 1, 0, 425), {}}, {"ok", "negative"}, 1},
        {"450 C",
         {Entered(1, 1, 0, 450), {}},
         {"ok", "negative", "negative", "negative", "negative", "negative", "failed"},
         1},
        {"425 C with 1-second steps",
         {Entered(1, 1, 0, 425, StepLength::One), {}},
         {"ok", "ok", "ok"},
         std::nullopt},
        {"350 C raised to 450 C",
         {Entered(1, 1, 0, 350), {Change(ChangeKind::Temperature, Gas::H2, 450)}},
         {},
         1202},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> lines = Lines(RunTableText(c.Made, TableValues::Decimal));
        for (std::size_t row = 0; row < c.Statuses.size(); ++row) {
            const std::string& line = lines.at(row + 1);
            EXPECT_EQ(line.substr(line.rfind(',') + 1), c.Statuses[row])
                << c.Name << ", row " << row;
        }
        const std::vector<StepTrouble> troubles = RunExperiment(c.Made).Troubles;
        EXPECT_EQ(troubles.empty() ? std::nullopt : std::optional(troubles.front().Step),
                  c.FirstBelowZero)
            << c.Name;
        EXPECT_TRUE(troubles.empty() || troubles.front().What == StepTrouble::Kind::BelowZero)
            << c.Name;
    }
    // The change row of the last case keeps the change's text.
    const std::vector<std::string> raised =
        Lines(RunTableText(cases[3].Made, TableValues::Decimal));
    EXPECT_TRUE(raised.at(1202).ends_with(",T=450")) << raised.at(1202);
}

// A 60-second step that swings across the equilibrium to the run's end
// (0 0 2 at 440 C ends with Q = 668 against K = 28.30) is trouble; one whose
// swings die down and settle on K is not, nor is any run that stays below
// 418 C from 1 1 0, nor any run of 1-second steps.
TEST(StepTrouble, ASwingThatLastsIsTroubleOneThatSettlesIsNot) {
    const std::vector<StepTrouble> swinging = RunExperiment({Entered(0, 0, 2, 440), {}}).Troubles;
    ASSERT_EQ(swinging.size(), 1U);
    EXPECT_EQ(swinging.front().What, StepTrouble::Kind::Swings);
    EXPECT_EQ(swinging.front().Run, 0);
    EXPECT_GT(swinging.front().Step, 0);
    EXPECT_TRUE(RunExperiment({Entered(0, 0, 2, 440, StepLength::One), {}}).Troubles.empty());
    for (int celsius = 250; celsius <= 417; ++celsius) {
        EXPECT_TRUE(RunExperiment({Entered(1, 1, 0, celsius), {}}).Troubles.empty()) << celsius;
        EXPECT_TRUE(RunExperiment({Entered(0, 0, 2, celsius), {}}).Troubles.empty()) << celsius;
    }
    // The swing of the second run of an experiment is that run's.
    const std::vector<StepTrouble> later =
        RunExperiment({Entered(1, 1, 0, 350), {Change(ChangeKind::Temperature, Gas::H2, 440)}})
            .Troubles;
    ASSERT_EQ(later.size(), 1U);
    EXPECT_EQ(later.front().Run, 1);
    EXPECT_GT(later.front().Step, 1200);
}

} // namespace
} // namespace tavrolin
