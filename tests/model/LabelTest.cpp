// SPDX-License-Identifier: GPL-3.0-or-later
// Labelled iodine: a share of the iodine atoms in I2 labelled at equilibrium
// spreads into HI along both directions of the reaction, while every
// concentration goes on exactly as the designed model has it.
#include "model/Change.h"
#include "model/Experiment.h"
#include "model/RunTable.h"
#include "support/Changes.h"
#include "support/CsvRows.h"
#include "support/Entered.h"
#include "support/WorkingValues.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

using test::Lines;
using test::Started;
using test::Stored;

using test::Value;

using test::Change;

const ReactionChange kHalfLabelled = Change(ChangeKind::LabelIodine, Gas::I2, 0.5L);

// 1 1 0 at 350 °C after its twenty hours: at equilibrium.
TReactionState Equilibrium(StepLength steps = StepLength::Sixty) {
    TReactionState state = Started(1, 1, 0, 350, steps);
    for (int step = 0; step < kRunSteps; ++step) {
        EXPECT_TRUE(StepReaction(state));
    }
    return state;
}

TReactionState Labelled(const TReactionState& ended, const ReactionChange& label = kHalfLabelled) {
    TReactionState next;
    EXPECT_EQ(ApplyChange(ended, label, next), std::nullopt);
    return next;
}

TEST(LabelledIodine, LabelsAShareOfTheAtomsInI2AndChangesNothingElse) {
    const TReactionState ended = Equilibrium();
    const TReactionState next = Labelled(ended);
    // Two atoms an I2: half of 2 x 0.2267106914 mol/L.
    EXPECT_EQ(TableDecimal(LoadSixByteReal(next.LabelI2)), "0.2267106914");
    EXPECT_EQ(next.LabelHI, SixByteReal{});
    for (const auto field :
         {&TReactionState::ConcH2, &TReactionState::ConcI2, &TReactionState::ConcHI,
          &TReactionState::RateForward, &TReactionState::RateReverse}) {
        EXPECT_EQ(next.*field, ended.*field);
    }
    EXPECT_EQ(next.ElapsedSeconds, ended.ElapsedSeconds);
}

// Worked by hand from the stored values, rates 7.660268684e-05 both ways:
// the first step carries 7.660268684e-05 x 30 x 1 = 0.002298080605 into HI
// and nothing back; the second 0.002298080605 x 0.2244126108 / 0.2267106914
// = 0.0022747858306 forward and 7.660268684e-05 x 60 x 0.002298080605 /
// 1.546578617 = 0.0000068294937 back.
TEST(LabelledIodine, EachStepCarriesTheLabelBothWaysAsWorkedByHand) {
    TReactionState state = Labelled(Equilibrium());
    ASSERT_TRUE(StepReaction(state));
    EXPECT_EQ(TableDecimal(LoadSixByteReal(state.LabelHI)), "0.002298080605");
    EXPECT_EQ(TableDecimal(LoadSixByteReal(state.LabelI2)), "0.2244126108");
    ASSERT_TRUE(StepReaction(state));
    EXPECT_NEAR(Value(state.LabelHI), 0.002298080605 + 0.0022747858306 - 0.0000068294937, 1e-12);
    EXPECT_EQ(TableDecimal(LoadSixByteReal(state.LabelHI)), "0.004566036942");
}

// Up to the rounding of each store (two a step, each within half a unit in
// the 40th bit), the labelled atoms stay as many as were labelled; and after
// twenty hours they are spread as full mixing would spread them: HI holds
// [HI] / (2 [I2] + [HI]) of them, 77.3 % here, with either step length.
TEST(LabelledIodine, KeepsTheLabelledAtomsAndSpreadsThemAsMixingWould) {
    for (const StepLength steps : {StepLength::Sixty, StepLength::One}) {
        TReactionState state = Labelled(Equilibrium(steps));
        const double total = Value(state.LabelI2);
        const int stores = 2 * kRunSteps * (steps == StepLength::One ? 60 : 1);
        for (int step = 0; step < kRunSteps; ++step) {
            ASSERT_TRUE(StepReaction(state));
            EXPECT_LE(std::fabs(Value(state.LabelI2) + Value(state.LabelHI) - total),
                      stores * std::ldexp(total, -40));
        }
        const double mixed = Value(state.ConcHI) / (2 * Value(state.ConcI2) + Value(state.ConcHI));
        EXPECT_NEAR(Value(state.LabelHI) / total, mixed, 0.001);
        EXPECT_NEAR(mixed, 0.773, 0.001);
    }
}

TEST(LabelledIodine, LaterChangesCarryTheLabelWithTheAtoms) {
    TReactionState mixed = Labelled(Equilibrium());
    for (int step = 0; step < 120; ++step) {
        ASSERT_TRUE(StepReaction(mixed));
    }
    const double i2 = Value(mixed.LabelI2);
    const double hi = Value(mixed.LabelHI);
    ASSERT_GT(hi, 0.0);
    const double allHI = Value(mixed.ConcHI);
    struct Case {
        const char* Name;
        ReactionChange Made;
        double I2;
        double HI;
    };
    for (const Case& c : {
             Case{"H2 added", Change(ChangeKind::Add, Gas::H2, 0.5L), i2, hi},
             Case{"I2 added, unlabelled", Change(ChangeKind::Add, Gas::I2, 0.5L), i2, hi},
             Case{"I2 removed, its share with it", Change(ChangeKind::Remove, Gas::I2, 0.1L),
                  i2 * (Value(mixed.ConcI2) - 0.1) / Value(mixed.ConcI2), hi},
             Case{"all HI removed",
                  Change(ChangeKind::Remove, Gas::HI, static_cast<long double>(allHI)), i2, 0.0},
             Case{"the volume doubled", Change(ChangeKind::Volume, Gas::H2, 2.0L), i2 / 2, hi / 2},
             Case{"a new temperature", Change(ChangeKind::Temperature, Gas::H2, 400.0L), i2, hi},
         }) {
        TReactionState next;
        ASSERT_EQ(ApplyChange(mixed, c.Made, next), std::nullopt) << c.Name;
        EXPECT_NEAR(Value(next.LabelI2), c.I2, 1e-11) << c.Name;
        EXPECT_NEAR(Value(next.LabelHI), c.HI, 1e-11) << c.Name;
    }
}

TEST(LabelledIodine, IsRefusedWithoutIodineAndASecondTime) {
    TReactionState noIodine = Equilibrium();
    noIodine.ConcI2 = {};
    TReactionState next;
    EXPECT_EQ(ApplyChange(noIodine, kHalfLabelled, next), ChangeProblem::NoIodine);

    const ExperimentEnd twice = RunExperiment(
        {test::Entered(1, 1, 0, 350),
         {kHalfLabelled, Change(ChangeKind::Temperature, Gas::H2, 400), kHalfLabelled}});
    EXPECT_EQ(twice.RefusedChange, 2);
    EXPECT_EQ(twice.Problem, ChangeProblem::LabelledAlready);
    EXPECT_EQ(ChangeText(kHalfLabelled), "I*=0.5");
}

TEST(LabelledIodineTable, HasTheLabelsColumnsOnlyWhereIodineIsLabelled) {
    const Experiment plain{test::Entered(1, 1, 0, 350), {Change(ChangeKind::Add, Gas::H2, 0.5L)}};
    EXPECT_EQ(Lines(RunTableText(plain, TableValues::Decimal))[0],
              "step,seconds,h2,i2,hi,rate_forward,rate_reverse,status");
    const Experiment labelled{test::Entered(1, 1, 0, 350), {kHalfLabelled}};
    const std::vector<std::string> lines = Lines(RunTableText(labelled, TableValues::Decimal));
    EXPECT_EQ(lines[0], "step,seconds,h2,i2,hi,rate_forward,rate_reverse,label_i2,label_hi,status");
    EXPECT_EQ(lines[1201], "1200,72000,0.2267106914,0.2267106914,1.546578617,7.660268684e-05,"
                           "7.660268684e-05,0,0,ok");
    EXPECT_EQ(lines[1202], "1200,72000,0.2267106914,0.2267106914,1.546578617,7.660268684e-05,"
                           "7.660268684e-05,0.2267106914,0,I*=0.5");
    // Every row the plain table has, with its labels' cells.
    const std::vector<std::string> first =
        Lines(RunTableText(Experiment{test::Entered(1, 1, 0, 350), {}}, TableValues::Decimal));
    for (std::size_t row = 1; row < first.size(); ++row) {
        const std::string& plainRow = first[row];
        EXPECT_EQ(lines[row], plainRow.substr(0, plainRow.rfind(',')) + ",0,0,ok") << row;
    }
}

} // namespace
} // namespace tavrolin
