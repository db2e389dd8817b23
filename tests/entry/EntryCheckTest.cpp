// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/EntryCheck.h"

#include "model/ArithmeticError.h"
#include "support/ByteText.h"

#include <gtest/gtest.h>
#include <optional>

namespace tavrolin {
namespace {

using test::Hex;

struct EntryCase {
    const char* Name;
    EntryTexts Texts;
    std::optional<EntryField> Focus; // empty: all accepted
    std::string_view Message;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.Name;
}

class AcceptEntriesTest : public testing::TestWithParam<EntryCase> {};

TEST_P(AcceptEntriesTest, RefusesTheFirstBrokenRuleOnly) {
    const EntryCase& c = GetParam();
    TReactionState state;
    const auto refusal = AcceptEntries(c.Texts, state);
    ASSERT_EQ(refusal.has_value(), c.Focus.has_value());
    if (refusal) {
        EXPECT_EQ(refusal->Focus, *c.Focus);
        EXPECT_EQ(refusal->Message, c.Message);
    }
}

constexpr auto kH2 = EntryField::H2Conc;
constexpr auto kI2 = EntryField::I2Conc;
constexpr auto kHI = EntryField::HIConc;
constexpr auto kTemp = EntryField::Temp;

INSTANTIATE_TEST_SUITE_P(
    EntryCheck, AcceptEntriesTest,
    testing::Values(
        EntryCase{"AllEmpty", {"", "", "", ""}, kH2, kH2Message},
        EntryCase{"Typical", {"1", "1", "0", "350"}, std::nullopt, {}},
        EntryCase{"UpperBoundsInclusive", {"1", "1", "2", "250"}, std::nullopt, {}},
        EntryCase{"HotBoundInclusive", {"1", "1", "2", "450"}, std::nullopt, {}},
        EntryCase{"LeadingSpaceAccepted", {" 0.5", "0.5", "0", "300"}, std::nullopt, {}},
        EntryCase{"TrailingSpaceRefused", {"0.5 ", "0.5", "0", "300"}, kH2, kH2Message},
        EntryCase{"CommaRefused", {"0,5", "0.5", "0", "300"}, kH2, kH2Message},
        EntryCase{"OnlySpaces", {"0.5", "   ", "0", "300"}, kI2, kI2Message},
        EntryCase{"LoneSign", {"0.5", "0.5", "-", "300"}, kHI, kHIMessage},
        EntryCase{"TenToMinus7AboveOne", {"1.0000001", "1", "0", "300"}, kH2, kH2Message},
        EntryCase{
            "TenToMinus13AboveOneIsOne", {"1.0000000000001", "1", "0", "300"}, std::nullopt, {}},
        EntryCase{"IodineAboveOne", {"1", "1.5", "0", "300"}, kI2, kI2Message},
        EntryCase{"HIAboveTwo", {"1", "1", "2.01", "300"}, kHI, kHIMessage},
        EntryCase{"MinusZeroIsZero", {"-0", "0.5", "0.5", "300"}, std::nullopt, {}},
        EntryCase{"SmallNegativeRefused", {"-1E-7", "0.5", "0.5", "300"}, kH2, kH2Message},
        EntryCase{"LonePointIsZero", {".", "0.5", "0", "300"}, kH2, kPresenceMessage},
        EntryCase{"LoneExponentIsZero", {"0.5", "e3", "0", "300"}, kH2, kPresenceMessage},
        EntryCase{
            "TooSmallForTheFormatIsZero", {"1e-40", "0.5", "0", "300"}, kH2, kPresenceMessage},
        EntryCase{"NoIodineFocusesHydrogen", {"0.5", "0", "0", "300"}, kH2, kPresenceMessage},
        EntryCase{"HIAloneAccepted", {"0", "0", "0.1", "300"}, std::nullopt, {}},
        EntryCase{"PresenceBeforeTemperature", {"0", "0", "0", "abc"}, kH2, kPresenceMessage},
        EntryCase{"HydrogenBeforeEverything", {"x", "9", "9", "9"}, kH2, kH2Message},
        EntryCase{"TemperatureUnreadable", {"1", "1", "0", "abc"}, kTemp, kTempMessage},
        EntryCase{"TemperatureTooCold", {"1", "1", "0", "249.9"}, kTemp, kTempMessage},
        EntryCase{"TemperatureTooHot", {"1", "1", "0", "450.0001"}, kTemp, kTempMessage},
        EntryCase{"TemperatureHugeButStorable", {"1", "1", "0", "1e30"}, kTemp, kTempMessage}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(EntryCheck, AcceptedTemperatureIsStoredInKelvin) {
    TReactionState state;
    ASSERT_FALSE(AcceptEntries({"1", "1", "2", "250"}, state));
    EXPECT_EQ(LoadSixByteReal(state.TempKelvin), Exact(523.0L));
    ASSERT_FALSE(AcceptEntries({"1", "1", "2", "450"}, state));
    EXPECT_EQ(LoadSixByteReal(state.TempKelvin), Exact(723.0L));
    EXPECT_EQ(Hex(state.H2Initial), "810000000000");
    EXPECT_EQ(Hex(state.HIInitial), "820000000000");
}

TEST(EntryCheck, RefusedClickLeavesTheFieldsReadSoFar) {
    TReactionState state;
    ASSERT_FALSE(AcceptEntries({"0.5", "0.5", "0.5", "300"}, state));
    const SixByteReal previousHI = state.HIInitial;
    ASSERT_TRUE(AcceptEntries({"0.25", "7", "1", "300"}, state));
    EXPECT_EQ(LoadSixByteReal(state.H2Initial), Exact(0.25L));
    EXPECT_EQ(LoadSixByteReal(state.I2Initial), Exact(7.0L)); // the refused value is stored
    EXPECT_EQ(state.HIInitial, previousHI);                   // not read
}

TEST(EntryCheck, RefusedTemperatureHoldsTheTypedDegrees) {
    TReactionState state;
    ASSERT_TRUE(AcceptEntries({"1", "1", "0", "500"}, state));
    EXPECT_EQ(LoadSixByteReal(state.TempKelvin), Exact(500.0L));
}

TEST(EntryCheck, UnreadableTextStoresItsDigits) {
    TReactionState state;
    ASSERT_TRUE(AcceptEntries({"0.5x", "1", "0", "300"}, state));
    EXPECT_EQ(LoadSixByteReal(state.H2Initial), Exact(5.0L));
}

struct OverflowCase {
    const char* Name;
    EntryTexts Texts;
};

void PrintTo(const OverflowCase& c, std::ostream* os) {
    *os << c.Name;
}

class EntryOverflowTest : public testing::TestWithParam<OverflowCase> {};

TEST_P(EntryOverflowTest, RaisesOverflowAndKeepsTheField) {
    TReactionState state;
    ASSERT_FALSE(AcceptEntries({"0.5", "0.5", "0.5", "300"}, state));
    const TReactionState before = state;
    try {
        AcceptEntries(GetParam().Texts, state);
        FAIL() << "no error raised";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.Kind(), ArithmeticErrorKind::Overflow);
    }
    EXPECT_EQ(state.H2Initial, before.H2Initial);
    EXPECT_EQ(state.TempKelvin, before.TempKelvin);
}

INSTANTIATE_TEST_SUITE_P(
    EntryCheck, EntryOverflowTest,
    testing::Values(OverflowCase{"HydrogenTooLarge", {"1e40", "x", "x", "x"}},
                    OverflowCase{"NegativeHydrogenTooLarge", {"-1e40", "x", "x", "x"}},
                    OverflowCase{"UnreadableButTooLarge",
                                 {"1000000000000000000000000000000000000000x", "", "", ""}},
                    OverflowCase{"TemperatureTooLarge", {"0.5", "0.5", "0", "1e40"}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tavrolin
