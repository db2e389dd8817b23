// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Change.h"

#include "model/ArithmeticError.h"
#include "support/ByteText.h"
#include "support/Changes.h"
#include "support/Entered.h"

#include <gtest/gtest.h>
#include <optional>

namespace tavrolin {
namespace {

using test::Hex;
using test::Started;
using test::Stored;

// A run's end with these concentrations at this temperature, an hour in.
TReactionState Ended(long double h2, long double i2, long double hi, int celsius) {
    TReactionState state = Started(h2, i2, hi, celsius);
    state.ElapsedSeconds = 72000;
    return state;
}

using test::Change;

TEST(ApplyChange, AddingStartsTheNextRunFromTheSumWithTheTimeRunningOn) {
    const TReactionState ended = Ended(0.25L, 0.25L, 1.5L, 350);
    TReactionState next;
    ASSERT_EQ(ApplyChange(ended, Change(ChangeKind::Add, Gas::H2, 0.5L), next), std::nullopt);
    // What InitReaction makes of the changed concentrations: rates and the
    // pending change belong to the new state.
    const TReactionState expected = Started(0.75L, 0.25L, 1.5L, 350);
    EXPECT_EQ(Hex(next.ConcH2), Hex(expected.ConcH2));
    EXPECT_EQ(Hex(next.ConcI2), Hex(ended.ConcI2));
    EXPECT_EQ(Hex(next.RateForward), Hex(expected.RateForward));
    EXPECT_EQ(Hex(next.RateReverse), Hex(expected.RateReverse));
    EXPECT_EQ(Hex(next.DeltaHI), Hex(expected.DeltaHI));
    EXPECT_EQ(Hex(next.KForward), Hex(ended.KForward));
    EXPECT_EQ(next.ElapsedSeconds, 72000);
}

TEST(ApplyChange, TheSumIsRoundedOnceIntoSixBytes) {
    // 1 + 2^-40 is exact in the working format and a tie in six bytes, which
    // rounds away from zero: to 1 + 2^-39.
    const TReactionState ended = Ended(1, 1, 0.5L, 300);
    TReactionState next;
    ASSERT_EQ(ApplyChange(ended, Change(ChangeKind::Add, Gas::I2, 0x1p-40L), next), std::nullopt);
    EXPECT_EQ(Hex(next.ConcI2), "810100000000");
    ASSERT_EQ(ApplyChange(ended, Change(ChangeKind::Remove, Gas::HI, 0.125L), next), std::nullopt);
    EXPECT_EQ(Hex(next.ConcHI), Hex(Stored(0.375L)));
}

TEST(ApplyChange, ANewTemperatureTakesTheEntriesKelvinRule) {
    const TReactionState ended = Ended(0.25L, 0.25L, 1.5L, 350);
    TReactionState next;
    ASSERT_EQ(ApplyChange(ended, Change(ChangeKind::Temperature, Gas::H2, 400), next),
              std::nullopt);
    EXPECT_EQ(Hex(next.TempKelvin), Hex(Stored(673)));
    EXPECT_EQ(Hex(next.KForward), Hex(Started(1, 1, 0, 400).KForward));
    EXPECT_EQ(Hex(next.KReverse), Hex(Started(1, 1, 0, 400).KReverse));
    EXPECT_EQ(Hex(next.ConcHI), Hex(ended.ConcHI));
    ASSERT_EQ(ApplyChange(ended, Change(ChangeKind::Temperature, Gas::H2, 350.5L), next),
              std::nullopt);
    EXPECT_EQ(Hex(next.TempKelvin), Hex(Stored(623.5L)));
}

TEST(ApplyChange, AVolumeFactorDividesEveryConcentration) {
    const TReactionState ended = Ended(1, 0.5L, 0.25L, 350);
    TReactionState next;
    ASSERT_EQ(ApplyChange(ended, Change(ChangeKind::Volume, Gas::H2, 0.5L), next), std::nullopt);
    EXPECT_EQ(Hex(next.ConcH2), Hex(Stored(2)));
    EXPECT_EQ(Hex(next.ConcI2), Hex(Stored(1)));
    EXPECT_EQ(Hex(next.ConcHI), Hex(Stored(0.5L)));
    // One third, rounded to 64 bits and then to six bytes.
    ASSERT_EQ(ApplyChange(ended, Change(ChangeKind::Volume, Gas::H2, 3), next), std::nullopt);
    EXPECT_EQ(Hex(next.ConcH2), "7FABAAAAAA2A");
}

struct RefusalCase {
    const char* Name;
    TReactionState Ended;
    ReactionChange Made;
    std::optional<ChangeProblem> Problem;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.Name;
}

class ChangeBoundsTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(ChangeBoundsTest, RefusesOnlyBeyondZeroAndFourAndWhereNothingReacts) {
    const RefusalCase& c = GetParam();
    TReactionState next;
    next.ElapsedSeconds = -1;
    EXPECT_EQ(ApplyChange(c.Ended, c.Made, next), c.Problem);
    if (c.Problem) {
        EXPECT_EQ(next.ElapsedSeconds, -1) << "a refused change leaves the next state alone";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Change, ChangeBoundsTest,
    testing::Values(
        RefusalCase{"AddUpToFour", Ended(3.5L, 1, 0, 300), Change(ChangeKind::Add, Gas::H2, 0.5L),
                    std::nullopt},
        RefusalCase{"AddBeyondFour", Ended(3.5L, 1, 0, 300),
                    Change(ChangeKind::Add, Gas::H2, 0.5000001L), ChangeProblem::H2OutOfRange},
        RefusalCase{"RemoveDownToZero", Ended(1, 1, 1, 300), Change(ChangeKind::Remove, Gas::I2, 1),
                    std::nullopt},
        RefusalCase{"RemoveBelowZero", Ended(1, 1, 1, 300),
                    Change(ChangeKind::Remove, Gas::I2, 1.0000001L), ChangeProblem::I2OutOfRange},
        RefusalCase{"RemoveAllHI", Ended(1, 1, 1, 300), Change(ChangeKind::Remove, Gas::HI, 1),
                    std::nullopt},
        RefusalCase{"AddHIBeyondFour", Ended(1, 1, 3, 300), Change(ChangeKind::Add, Gas::HI, 1.5L),
                    ChangeProblem::HIOutOfRange},
        RefusalCase{"RemoveTheLastHydrogenWithoutHI", Ended(0.5L, 1, 0, 300),
                    Change(ChangeKind::Remove, Gas::H2, 0.5L), ChangeProblem::NothingReacts},
        RefusalCase{"VolumeQuarteredUpToFour", Ended(1, 0.5L, 1, 300),
                    Change(ChangeKind::Volume, Gas::H2, 0.25L), std::nullopt},
        RefusalCase{"VolumeQuarteredBeyondFour", Ended(0.5L, 0.5L, 1.0000001L, 300),
                    Change(ChangeKind::Volume, Gas::H2, 0.25L), ChangeProblem::HIOutOfRange},
        RefusalCase{"VolumeOfANegativeConcentration", Ended(-0.001L, 1, 1, 300),
                    Change(ChangeKind::Volume, Gas::H2, 2), ChangeProblem::H2OutOfRange}),
    [](const testing::TestParamInfo<RefusalCase>& info) { return info.param.Name; });

TEST(ChangeText, IsTheCanonicalFormWithTheTablesDecimals) {
    EXPECT_EQ(ChangeText(Change(ChangeKind::Add, Gas::H2, 0.5L)), "H2+0.5");
    EXPECT_EQ(ChangeText(Change(ChangeKind::Remove, Gas::I2, 0.2L)), "I2-0.2");
    EXPECT_EQ(ChangeText(Change(ChangeKind::Add, Gas::HI, 1)), "HI+1");
    EXPECT_EQ(ChangeText(Change(ChangeKind::Temperature, Gas::H2, 400)), "T=400");
    EXPECT_EQ(ChangeText(Change(ChangeKind::Volume, Gas::H2, 0.5L)), "V=0.5");
    // The stored value, not the typed one: 1 + 10^-13 is stored as 1.
    EXPECT_EQ(ChangeText(Change(ChangeKind::Add, Gas::H2, 1.0000000000001L)), "H2+1");
}

TEST(ChangeLabel, IsShortAndUsesTheDecimalSeparator) {
    EXPECT_EQ(ChangeLabel(Change(ChangeKind::Add, Gas::H2, 0.5L), "."), "+0.5 H2");
    EXPECT_EQ(ChangeLabel(Change(ChangeKind::Remove, Gas::I2, 0.25L), ","), "-0,25 I2");
    EXPECT_EQ(ChangeLabel(Change(ChangeKind::Temperature, Gas::H2, 400), "."), "400 \u00B0C");
    EXPECT_EQ(ChangeLabel(Change(ChangeKind::Volume, Gas::H2, 0.5L), ","), "V \u00D70,5");
}

} // namespace
} // namespace tavrolin
