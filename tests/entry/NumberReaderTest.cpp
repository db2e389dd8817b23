// SPDX-License-Identifier: GPL-3.0-or-later
#include "entry/NumberReader.h"

#include "support/WorkingValues.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace tavrolin {
namespace {

struct ReadCase {
    const char* Name;
    std::string Text;
    bool Valid;
    long double Value;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.Name;
}

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsOrRefusesWithThisValue) {
    const ReadCase& c = GetParam();
    const NumberReading reading = ReadNumber(c.Text);
    EXPECT_EQ(reading.Valid, c.Valid);
    EXPECT_EQ(reading.Value, test::ToWorking(c.Value));
}

constexpr long double kInf = std::numeric_limits<long double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    NumberReader, ReadNumberTest,
    testing::Values(
        ReadCase{"Plain", "0.5", true, 0.5L}, ReadCase{"LeadingSpaces", "  0.5", true, 0.5L},
        ReadCase{"TrailingSpace", "0.5 ", false, 5.0L},
        ReadCase{"CommaSeparator", "0,5", false, 0.0L},
        ReadCase{"NoIntegerDigits", ".5", true, 0.5L}, ReadCase{"PlusPoint", "+.5", true, 0.5L},
        ReadCase{"Exponent", "5E-1", true, 0.5L},
        ReadCase{"FractionAndExponent", "0.05e1", true, 0.5L},
        ReadCase{"TrailingPoint", "5.", true, 5.0L}, ReadCase{"LonePoint", ".", true, 0.0L},
        ReadCase{"LoneExponent", "e3", true, 0.0L}, ReadCase{"SignPoint", "-.", true, 0.0L},
        ReadCase{"Empty", "", false, 0.0L}, ReadCase{"OnlySpaces", "   ", false, 0.0L},
        ReadCase{"LonePlus", "+", false, 0.0L}, ReadCase{"LoneMinus", " -", false, 0.0L},
        ReadCase{"DoubleSign", "+-1", false, 0.0L}, ReadCase{"TabIsNoBlank", "\t1", false, 0.0L},
        ReadCase{"SpaceAfterSign", "- 1", false, 0.0L},
        ReadCase{"EndsInsideExponent", "1e", false, 1.0L},
        ReadCase{"EndsAfterExponentSign", "12e+", false, 12.0L},
        ReadCase{"FailedValueIgnoresSignAndPoint", "-1.5x", false, 15.0L},
        ReadCase{"FailedValueIgnoresExponent", "2.5e3x", false, 25.0L},
        ReadCase{"NonAscii", "1\xC2\xBD", false, 1.0L}, ReadCase{"Tenth", "0.1", true, 0.1L},
        ReadCase{"Negative", "-2.5e2", true, -250.0L},
        ReadCase{"ManyDigits", "0.30000000000000000000000000000000001", true, 0.3L},
        ReadCase{"HugeExponent", "1e99999999999999999999", true, kInf},
        ReadCase{"BeyondWorkingRange", "-1e5000", true, -kInf},
        ReadCase{"BelowWorkingRange", "1e-5000", true, 0.0L},
        ReadCase{"LeadingZerosDoNotCount", "0000000000000000000000000001e-4930", true, 1e-4930L},
        ReadCase{"FailedHugeInteger", std::string(5000, '9') + "x", false, kInf}),
    [](const auto& info) { return std::string(info.param.Name); });

// In a language that writes a decimal comma: the comma stands where the
// point may, once, and groups nothing.
class ReadWithCommaTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadWithCommaTest, ReadsOrRefusesWithThisValue) {
    const ReadCase& c = GetParam();
    const NumberReading reading = ReadNumber(c.Text, DecimalMarks::PointOrComma);
    EXPECT_EQ(reading.Valid, c.Valid);
    EXPECT_EQ(reading.Value, test::ToWorking(c.Value));
}

INSTANTIATE_TEST_SUITE_P(NumberReader, ReadWithCommaTest,
                         testing::Values(ReadCase{"Comma", "0,5", true, 0.5L},
                                         ReadCase{"Point", "0.5", true, 0.5L},
                                         ReadCase{"NoGrouping", "1,000", true, 1.0L},
                                         ReadCase{"CommaFirst", ",25", true, 0.25L},
                                         ReadCase{"CommaAndExponent", "2,5e2", true, 250.0L},
                                         ReadCase{"NegativeComma", "-0,5", true, -0.5L},
                                         ReadCase{"TwoCommas", "1,000,5", false, 1000.0L},
                                         ReadCase{"CommaThenPoint", "0,5.1", false, 5.0L},
                                         ReadCase{"PointThenComma", "1.000,5", false, 1000.0L},
                                         ReadCase{"CommaInExponent", "1e2,5", false, 1.0L}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(NumberReader, MinusZeroReadsAsNegativeZero) {
    const NumberReading reading = ReadNumber("-0");
    EXPECT_TRUE(reading.Valid);
    EXPECT_EQ(reading.Value, Working{});
    EXPECT_EQ(BitsOf(reading.Value).SignAndExponent, 0x8000); // -0
}

TEST(NumberReader, RoundsOnceToTheNearestWorkingValue) {
    // 1 + 2^-64 + 2^-100 is just above the tie between 1 and 1 + 2^-63.
    const NumberReading reading = ReadNumber(
        "1.000000000000000000054210108625064082605593651848908814136571848729673206435109"
        "0230047702789306640625");
    EXPECT_TRUE(reading.Valid);
    EXPECT_EQ(reading.Value, test::ToWorking(1.0L + std::ldexp(1.0L, -63)));
}

// The tie between 1 and 1 + 2^-63, written exactly: it rounds to even, 1.
const std::string kTie = "1.0000000000000000000542101086242752217003726400434970855712890625";

// Texts far longer than any number needs are read whole, and to the same
// value as their short form: digits past where they can matter still say
// whether anything follows, however far out.
TEST(NumberReader, DigitsPastTheDecisiveOnesStillDecideATie) {
    const std::string zeros(50'000, '0');
    const long double up = 1.0L + std::ldexp(1.0L, -63);
    const long double third = 1.0L / 3.0L;
    struct Case {
        const char* Name;
        std::string Text;
        long double Value;
    };
    for (const Case& c : {
             Case{"the tie", kTie, 1.0L},
             Case{"the tie and zeros", kTie + zeros, 1.0L},
             Case{"the tie, zeros and a one far out", kTie + zeros + "1", up},
             Case{"zeros first", "0." + zeros + "1e50001", 1.0L},
             Case{"many digits of a third", "0." + std::string(200'000, '3'), third},
             Case{"an integer of many digits scaled back", "1" + zeros + "e-50000", 1.0L},
             Case{"many digits past the range", "1" + zeros, kInf},
         }) {
        const NumberReading reading = ReadNumber(c.Text);
        EXPECT_TRUE(reading.Valid) << c.Name;
        EXPECT_EQ(reading.Value, test::ToWorking(c.Value)) << c.Name;
    }
}

} // namespace
} // namespace tavrolin
