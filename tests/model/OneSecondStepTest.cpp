// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Equilibrium.h"
#include "model/Experiment.h"
#include "model/Reaction.h"
#include "support/ByteText.h"
#include "support/Changes.h"
#include "support/Entered.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

using test::Entered;
using test::Hex;
using test::Started;
using test::Stored;

struct OneSecondRow {
    const char* Start;
    int Step;
    const char* H2;
    const char* I2;
    const char* HI;
    const char* RateForward;
    const char* RateReverse;
    const char* DeltaHI;
};

// Worked out in exact rational arithmetic, apart from this program's
// arithmetic, by make_reference_tables.py.
constexpr auto kOneSecondSteps = std::to_array<OneSecondRow>({
#include "OneSecondStepTable.inc"
});

TReactionState StartOf(const std::string& start) {
    if (start == "1 1 0 at 425 C") {
        return Started(1, 1, 0, 425, StepLength::One);
    }
    if (start == "0 0 2 at 440 C") {
        return Started(0, 0, 2, 440, StepLength::One);
    }
    return Started(0.3L, 0.7L, 1.1L, 250, StepLength::One);
}

TEST(OneSecondSteps, StartWithTheChangeOfOneSecond) {
    const TReactionState state = Started(1, 1, 0, 425, StepLength::One);
    EXPECT_EQ(Hex(state.DeltaHI), Hex(state.RateNet));
    EXPECT_EQ(LoadSixByteReal(state.HalfDeltaHI) * Exact(2.0L), LoadSixByteReal(state.DeltaHI));
    const TReactionState designed = Started(1, 1, 0, 425);
    EXPECT_EQ(Hex(state.RateForward), Hex(designed.RateForward));
    EXPECT_EQ(Hex(designed.DeltaHI), Hex(Stored(LoadSixByteReal(state.RateNet) * Exact(60.0L))));
}

TEST(OneSecondSteps, MatchTheWorkedValuesBitForBit) {
    for (const OneSecondRow& row : kOneSecondSteps) {
        TReactionState state = StartOf(row.Start);
        for (int step = 1; step <= row.Step; ++step) {
            ASSERT_TRUE(StepReaction(state)) << row.Start << ", step " << step;
        }
        const std::string where = std::string(row.Start) + ", step " + std::to_string(row.Step);
        EXPECT_EQ(state.ElapsedSeconds, 60 * row.Step) << where;
        EXPECT_EQ(Hex(state.ConcH2), row.H2) << where;
        EXPECT_EQ(Hex(state.ConcI2), row.I2) << where;
        EXPECT_EQ(Hex(state.ConcHI), row.HI) << where;
        EXPECT_EQ(Hex(state.RateForward), row.RateForward) << where;
        EXPECT_EQ(Hex(state.RateReverse), row.RateReverse) << where;
        EXPECT_EQ(Hex(state.DeltaHI), row.DeltaHI) << where;
    }
}

// |Q / K - 1|, or -1 where Q is not defined.
double DistanceFromK(const TReactionState& state) {
    const auto q = ReactionQuotient(state);
    const auto k = EquilibriumConstant(state);
    if (!q || !k) {
        return -1;
    }
    const double ratio = test::ToDouble(*q) / test::ToDouble(*k);
    return ratio > 1 ? ratio - 1 : 1 - ratio;
}

using test::Change;

// Every step of the experiment stays at or above zero and none fails; where
// it settles, it ends at the designed model's K.
void ExpectPositive(const Experiment& experiment, const std::string& name, bool settles) {
    int belowZero = 0;
    const ExperimentEnd end =
        RunExperiment(experiment, [&belowZero](int, const TReactionState& state, std::string_view) {
            belowZero += AnyBelowZero(state) ? 1 : 0;
        });
    EXPECT_TRUE(end.Ok) << name;
    EXPECT_FALSE(end.RefusedChange) << name;
    EXPECT_EQ(belowZero, 0) << name;
    if (settles) {
        const double distance = DistanceFromK(end.Final);
        EXPECT_GE(distance, 0) << name;
        EXPECT_LT(distance, 1e-6) << name;
    }
}

TEST(OneSecondSteps, StayPositiveAndSettleOnKOverEveryAcceptedStart) {
    // The corners and a thin and a middling mixture, at the ends of the range
    // and where the designed step breaks down.
    const std::array<long double, 4> reactants{0, 0.001L, 0.3L, 1};
    const std::array<long double, 4> iodides{0, 0.05L, 1, 2};
    for (const int celsius : {250, 420, 440, 450}) {
        for (const long double h2 : reactants) {
            for (const long double i2 : reactants) {
                for (const long double hi : iodides) {
                    if (hi == 0 && (h2 == 0 || i2 == 0)) {
                        continue;
                    }
                    // Second order: thin mixtures take longer than twenty
                    // hours, and so does anything at 250 C.
                    const bool settles =
                        celsius >= 420 && h2 + hi / 2 >= 0.3L && i2 + hi / 2 >= 0.3L;
                    ExpectPositive({Entered(h2, i2, hi, celsius, StepLength::One), {}},
                                   std::to_string(static_cast<double>(h2)) + " " +
                                       std::to_string(static_cast<double>(i2)) + " " +
                                       std::to_string(static_cast<double>(hi)) + " at " +
                                       std::to_string(celsius),
                                   settles);
                }
            }
        }
    }
}

TEST(OneSecondSteps, StayPositiveAndSettleOnKThroughChangesUpToFourMolPerLitre) {
    using enum ChangeKind;
    const struct {
        const char* Name;
        TReactionState Entered;
        std::vector<ReactionChange> Changes;
    } experiments[] = {
        {"350 C raised to 450 C",
         Entered(1, 1, 0, 350, StepLength::One),
         {Change(Temperature, Gas::H2, 450)}},
        {"volume a quarter, then 450 C",
         Entered(0.5L, 0.5L, 0, 300, StepLength::One),
         {Change(Volume, Gas::H2, 0.25L), Change(Temperature, Gas::H2, 450)}},
        {"H2 to near 4 at 450 C",
         Entered(1, 1, 0, 450, StepLength::One),
         {Change(Add, Gas::H2, 3.5L), Change(Temperature, Gas::H2, 440)}},
        {"HI to near 4 at 440 C",
         Entered(0, 0, 2, 440, StepLength::One),
         {Change(Add, Gas::HI, 1.9L), Change(Volume, Gas::H2, 0.9L),
          Change(Temperature, Gas::H2, 450)}},
        {"everything taken away but a trace",
         Entered(1, 0.001L, 0, 450, StepLength::One),
         {Change(Remove, Gas::H2, 0.99L), Change(Add, Gas::HI, 3.9L)}},
    };
    for (const auto& experiment : experiments) {
        ExpectPositive({experiment.Entered, experiment.Changes}, experiment.Name,
                       experiment.Changes.back().Kind == Temperature);
    }
}

TEST(OneSecondSteps, HoldForTheWholeExperiment) {
    const Experiment experiment{Entered(1, 1, 0, 350, StepLength::One),
                                {Change(ChangeKind::Temperature, Gas::H2, 450)}};
    for (const TReactionState& start : RunStarts(experiment)) {
        EXPECT_EQ(start.Steps, StepLength::One);
        EXPECT_EQ(Hex(start.DeltaHI), Hex(start.RateNet));
    }
}

// The same equilibrium: where the designed step settles (at 420 and 425 C
// after going below zero once), on the same concentrations.
TEST(OneSecondSteps, EndWhereTheDesignedStepEndsWhereThatSettles) {
    for (const int celsius : {350, 400, 420, 425}) {
        TReactionState designed = Started(1, 1, 0, celsius);
        TReactionState fine = Started(1, 1, 0, celsius, StepLength::One);
        for (int step = 1; step <= 1200; ++step) {
            ASSERT_TRUE(StepReaction(designed));
            ASSERT_TRUE(StepReaction(fine));
        }
        EXPECT_NEAR(test::ToDouble(LoadSixByteReal(fine.ConcHI)),
                    test::ToDouble(LoadSixByteReal(designed.ConcHI)), 1e-4)
            << celsius;
    }
}

} // namespace
} // namespace tavrolin
