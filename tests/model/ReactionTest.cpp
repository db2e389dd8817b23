// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Reaction.h"

#include "support/ByteText.h"
#include "support/Entered.h"

#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

namespace tavrolin {
namespace {

using test::Entered;
using test::Hex;
using test::Started;
using test::Stored;

// A stored value printed with the given number of significant digits.
std::string Sig(const SixByteReal& value, int digits) {
    return FormatWorkingGeneral(LoadSixByteReal(value), digits);
}

void StepTimes(TReactionState& state, int count) {
    for (int i = 0; i < count; ++i) {
        ASSERT_TRUE(StepReaction(state)) << "step " << state.ElapsedSeconds / 60;
    }
}

struct RateConstantRow {
    int Celsius;
    const char* KForward;
    const char* KReverse;
};

constexpr auto kRateConstants = std::to_array<RateConstantRow>({
#include "RateConstantTable.inc"
});

TEST(InitReaction, RateConstantsMatchExactPowersOfTenAtEveryWholeDegree) {
    for (const RateConstantRow& row : kRateConstants) {
        const TReactionState state = Started(1, 1, 0, row.Celsius);
        EXPECT_EQ(Hex(state.KForward), row.KForward) << row.Celsius << " C";
        EXPECT_EQ(Hex(state.KReverse), row.KReverse) << row.Celsius << " C";
    }
}

TEST(InitReaction, RateConstantsReadAsDocumented) {
    const TReactionState at300 = Started(1, 1, 0, 300);
    EXPECT_EQ(Sig(at300.KForward, 7), "0.000147333");
    EXPECT_EQ(Sig(at300.KReverse, 7), "2.401596e-06");
    const TReactionState at400 = Started(1, 1, 0, 400);
    EXPECT_EQ(Sig(at400.KForward, 7), "0.01507648");
    EXPECT_EQ(Sig(at400.KReverse, 7), "0.0004270709");
}

TEST(InitReaction, StartsFromTheEnteredValues) {
    TReactionState state = Entered(1, 1, 0, 250);
    state.ElapsedSeconds = 4321;
    InitReaction(state);
    EXPECT_EQ(state.ElapsedSeconds, 0);
    EXPECT_EQ(state.ConcH2, state.H2Initial);
    EXPECT_EQ(Sig(state.RateForward, 7), "1.456465e-05");
    EXPECT_EQ(Hex(state.RateReverse), "000000000000");
    EXPECT_EQ(Sig(state.DeltaHI, 6), "0.000873879");
    EXPECT_EQ(LoadSixByteReal(state.HalfDeltaHI) * Exact(2.0L), LoadSixByteReal(state.DeltaHI));
}

TEST(InitReaction, CopiesAZeroExponentInputAsSixZeroBytes) {
    TReactionState state = Entered(1, 1, 0, 350);
    state.HIInitial = test::FromHex("00FFFFFFFFFF");
    InitReaction(state);
    EXPECT_EQ(Hex(state.ConcHI), "000000000000");
}

TEST(InitReaction, ReverseRateBelowTheFormatIsZeroWithoutError) {
    const TReactionState state = Started(1, 1, 1e-30L, 250);
    EXPECT_EQ(Hex(state.RateReverse), "000000000000");
    EXPECT_NE(Hex(state.ConcHI), "000000000000");
}

TEST(StepReaction, At250CFromOneOneZeroEndsFarFromEquilibrium) {
    TReactionState state = Started(1, 1, 0, 250);
    StepTimes(state, 1);
    EXPECT_EQ(Sig(state.ConcH2, 6), "0.999563");
    EXPECT_EQ(Sig(state.ConcI2, 6), "0.999563");
    EXPECT_EQ(Sig(state.ConcHI, 6), "0.000873879");
    StepTimes(state, 1199);
    EXPECT_EQ(state.ElapsedSeconds, 72000);
    EXPECT_EQ(Sig(state.ConcH2, 6), "0.656966");
    EXPECT_EQ(Sig(state.ConcI2, 6), "0.656966");
    EXPECT_EQ(Sig(state.ConcHI, 6), "0.686067");
}

TEST(StepReaction, At350CReachesEquilibrium) {
    TReactionState state = Started(1, 1, 0, 350);
    StepTimes(state, 1200);
    EXPECT_EQ(Sig(state.ConcH2, 6), "0.226711");
    EXPECT_EQ(Sig(state.ConcHI, 6), "1.54658");
    EXPECT_EQ(Sig(state.RateForward, 6), "7.66027e-05");
    EXPECT_EQ(Sig(state.RateReverse, 6), "7.66027e-05");
}

TEST(StepReaction, At420COvershootsOnceThenSettles) {
    TReactionState state = Started(1, 1, 0, 420);
    StepTimes(state, 1);
    EXPECT_EQ(Sig(state.ConcH2, 6), "-0.141356");
    EXPECT_EQ(Sig(state.ConcHI, 6), "2.28271");
    StepTimes(state, 1);
    EXPECT_EQ(Sig(state.ConcH2, 5), "0.023996");
    EXPECT_EQ(Sig(state.ConcHI, 6), "1.95201");
    StepTimes(state, 1198);
    EXPECT_EQ(Sig(state.ConcH2, 6), "0.262394");
    EXPECT_EQ(Sig(state.ConcHI, 6), "1.47521");
}

TEST(StepReaction, FromHydrogenIodideAloneAt300C) {
    TReactionState state = Started(0, 1, 1, 300);
    const Working firstHalfDelta = LoadSixByteReal(state.HalfDeltaHI);
    StepTimes(state, 1);
    EXPECT_EQ(LoadSixByteReal(state.ConcH2), -firstHalfDelta);
    EXPECT_EQ(Sig(state.ConcH2, 6), "7.20479e-05");
    EXPECT_EQ(Sig(state.ConcI2, 6), "1.00007");
    EXPECT_EQ(Sig(state.ConcHI, 6), "0.999856");
    StepTimes(state, 1199);
    EXPECT_EQ(Sig(state.ConcH2, 6), "0.0150568");
    EXPECT_EQ(Sig(state.ConcI2, 6), "1.01506");
    EXPECT_EQ(Sig(state.ConcHI, 6), "0.969886");
}

TEST(StepReaction, RunawayAt450CFailsAtStep6WithAPartialUpdate) {
    struct Row {
        const char* Reactants;
        const char* HI;
    };
    const std::array<Row, 6> rows{{{"-3.57532", "9.15064"},
                                   {"-47.7549", "97.5099"},
                                   {"-8857.43", "17716.9"},
                                   {"-3.05333e+08", "6.10666e+08"},
                                   {"-3.62835e+17", "7.25671e+17"},
                                   {"-5.12368e+35", "1.02474e+36"}}};
    TReactionState state = Started(1, 1, 0, 450);
    EXPECT_EQ(Sig(state.RateForward, 6), "0.152511");
    EXPECT_EQ(Sig(state.DeltaHI, 6), "9.15064");

    TReactionState afterStep5;
    for (int step = 1; step <= 6; ++step) {
        const bool ok = StepReaction(state);
        EXPECT_EQ(ok, step < 6) << "step " << step;
        EXPECT_EQ(state.ElapsedSeconds, 60 * step);
        EXPECT_EQ(Sig(state.ConcH2, 6), rows[step - 1].Reactants) << "step " << step;
        EXPECT_EQ(Sig(state.ConcI2, 6), rows[step - 1].Reactants) << "step " << step;
        EXPECT_EQ(Sig(state.ConcHI, 6), rows[step - 1].HI) << "step " << step;
        if (step == 5) {
            afterStep5 = state;
        }
    }
    // Storing RateForward overflowed: it and every later field keep step 5's values.
    EXPECT_EQ(state.RateForward, afterStep5.RateForward);
    EXPECT_EQ(state.RateReverse, afterStep5.RateReverse);
    EXPECT_EQ(state.RateNet, afterStep5.RateNet);
    EXPECT_EQ(state.DeltaHI, afterStep5.DeltaHI);
    EXPECT_EQ(state.HalfDeltaHI, afterStep5.HalfDeltaHI);
    EXPECT_EQ(Sig(state.RateForward, 6), "2.00779e+34");
    EXPECT_EQ(Sig(state.RateReverse, 6), "2.99902e+33");
    EXPECT_EQ(Sig(state.RateNet, 6), "1.70789e+34");
    EXPECT_EQ(Sig(state.DeltaHI, 6), "1.02474e+36");
    EXPECT_EQ(Sig(state.HalfDeltaHI, 6), "5.12368e+35");
}

TEST(StepReaction, FromHydrogenIodideAloneAt450CDivergesAndFailsAtStep7) {
    TReactionState state = Started(0, 0, 2, 450);
    EXPECT_EQ(Hex(state.RateForward), "000000000000");
    EXPECT_EQ(Sig(state.RateReverse, 6), "0.0227803");
    EXPECT_EQ(Sig(state.DeltaHI, 6), "-1.36682");
    StepTimes(state, 1);
    EXPECT_EQ(Sig(state.ConcH2, 5), "0.68341");
    EXPECT_EQ(Sig(state.ConcI2, 5), "0.68341");
    EXPECT_EQ(Sig(state.ConcHI, 5), "0.63318");
    StepTimes(state, 5);
    EXPECT_FALSE(StepReaction(state));
    EXPECT_EQ(state.ElapsedSeconds, 420);
}

struct RunOutcome {
    int FailingStep = 0; // 0 for a complete run
    bool WentNegative = false;
    bool NegativeAfterStep1 = false;
};

RunOutcome RunFromOneOneZero(int celsius) {
    TReactionState state = Started(1, 1, 0, celsius);
    RunOutcome outcome;
    for (int step = 1; step <= 1200; ++step) {
        if (!StepReaction(state)) {
            outcome.FailingStep = step;
            break;
        }
        const bool negative = LoadSixByteReal(state.ConcH2) < Working{} ||
                              LoadSixByteReal(state.ConcI2) < Working{} ||
                              LoadSixByteReal(state.ConcHI) < Working{};
        outcome.WentNegative = outcome.WentNegative || negative;
        outcome.NegativeAfterStep1 = outcome.NegativeAfterStep1 || (step == 1 && negative);
    }
    return outcome;
}

TEST(StepReaction, RunawayThresholdsFromOneOneZero) {
    for (int celsius = 250; celsius <= 417; ++celsius) {
        const RunOutcome outcome = RunFromOneOneZero(celsius);
        EXPECT_EQ(outcome.FailingStep, 0) << celsius;
        EXPECT_FALSE(outcome.WentNegative) << celsius;
    }
    for (int celsius = 418; celsius <= 426; ++celsius) {
        const RunOutcome outcome = RunFromOneOneZero(celsius);
        EXPECT_EQ(outcome.FailingStep, 0) << celsius;
        EXPECT_TRUE(outcome.NegativeAfterStep1) << celsius;
    }
    EXPECT_EQ(RunFromOneOneZero(427).FailingStep, 13);
    EXPECT_EQ(RunFromOneOneZero(428).FailingStep, 10);
    for (int celsius = 439; celsius <= 450; ++celsius) {
        EXPECT_EQ(RunFromOneOneZero(celsius).FailingStep, 6) << celsius;
    }
}

TEST(StepReaction, KeepsTheBalanceAndHalvesExactly) {
    TReactionState state = Started(0.7L, 0.3L, 0.4L, 380);
    const Working two = Exact(2.0L);
    const double difference =
        test::ToDouble(LoadSixByteReal(state.ConcH2) - LoadSixByteReal(state.ConcI2));
    const double matter =
        test::ToDouble(two * LoadSixByteReal(state.ConcH2) + LoadSixByteReal(state.ConcHI));
    for (int step = 1; step <= 1200; ++step) {
        ASSERT_TRUE(StepReaction(state));
        ASSERT_EQ(LoadSixByteReal(state.HalfDeltaHI) * two, LoadSixByteReal(state.DeltaHI));
        ASSERT_NEAR(test::ToDouble(LoadSixByteReal(state.ConcH2) - LoadSixByteReal(state.ConcI2)),
                    difference, 1e-9);
        ASSERT_NEAR(
            test::ToDouble(two * LoadSixByteReal(state.ConcH2) + LoadSixByteReal(state.ConcHI)),
            matter, 1e-9);
    }
    EXPECT_EQ(state.ElapsedSeconds, 72000);
}

} // namespace
} // namespace tavrolin
