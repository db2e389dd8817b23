// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/SixByteReal.h"

#include "model/ArithmeticError.h"
#include "support/ByteText.h"
#include "support/WorkingValues.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace tavrolin {
namespace {

using test::FromHex;
using test::Hex;
using test::Stored;

// Checks the six-byte real format in both directions, comparing stored results as hex text of
// their raw bytes. The store tables send a long double through Stored and look at the bytes, while
// the load tests send bytes through LoadSixByteReal and look at the Working value. Refused values
// must raise an error and leave the destination as it was. The last test joins the two directions:
// a loaded pattern, stored again, must give back the same bytes.
long double Pow2(int exponent) {
    return std::ldexp(1.0L, exponent);
}

struct StoreCase {
    const char* Name;
    long double Value;
    const char* Bytes;
};

// GoogleTest finds this overload by argument lookup. Without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.Name;
}

class StoreTest : public testing::TestWithParam<StoreCase> {};

TEST_P(StoreTest, WritesTheseBytes) {
    EXPECT_EQ(Hex(Stored(GetParam().Value)), GetParam().Bytes);
}

// Byte 0 is the exponent plus 129 and the top bit of the last byte is the sign: 10 is 1.25 x 2^3,
// so 84 first and 20 last. With 39 fraction bits, 1 + 2^-40 is a tie and goes away from zero.
// Underflow is judged after rounding: (1 - 2^-41) x 2^-128 is a tie that rounds up to 2^-128 and
// is kept, while (1 - 2^-40) x 2^-128 fits without rounding, stays too small and becomes zero.
INSTANTIATE_TEST_SUITE_P(
    SixByteReal, StoreTest,
    testing::Values(
        StoreCase{"Quarter", 0.25L, "7F0000000000"}, StoreCase{"One", 1.0L, "810000000000"},
        StoreCase{"MinusOne", -1.0L, "810000000080"}, StoreCase{"MinusHalf", -0.5L, "800000000080"},
        StoreCase{"Two", 2.0L, "820000000000"}, StoreCase{"Ten", 10.0L, "840000000020"},
        StoreCase{"Sixty", 60.0L, "860000000070"},
        StoreCase{"TwoSeventyThree", 273.0L, "890000008008"},
        StoreCase{"Tenth", 0.1L, "7DCDCCCCCC4C"}, StoreCase{"Third", 1.0L / 3, "7FABAAAAAA2A"},
        StoreCase{"TieGoesAwayFromZero", 1 + Pow2(-40), "810100000000"},
        StoreCase{"NegativeTieGoesAwayFromZero", -(1 + Pow2(-40)), "810100000080"},
        StoreCase{"JustBelowTieRoundsDown", 1 + Pow2(-40) - Pow2(-63), "810000000000"},
        StoreCase{"CarryIntoExponent", 2 - Pow2(-40), "820000000000"},
        StoreCase{"Largest", (2 - Pow2(-39)) * Pow2(126), "FFFFFFFFFF7F"},
        StoreCase{"Smallest", Pow2(-128), "010000000000"},
        StoreCase{"RoundsUpToSmallest", (1 - Pow2(-41)) * Pow2(-128), "010000000000"},
        StoreCase{"UnderflowsToZero", (1 - Pow2(-40)) * Pow2(-128), "000000000000"},
        StoreCase{"HalfOfSmallestIsZero", Pow2(-129), "000000000000"},
        StoreCase{"NegativeUnderflowLosesSign", -Pow2(-129), "000000000000"},
        StoreCase{"NegativeZero", -0.0L, "000000000000"},
        StoreCase{"WorkingSubnormal", std::numeric_limits<long double>::denorm_min(),
                  "000000000000"}),
    [](const auto& info) { return std::string(info.param.Name); });

struct RefusedCase {
    const char* Name;
    long double Value;
    ArithmeticErrorKind Kind;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.Name;
}

class StoreRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(StoreRefusedTest, RaisesAndLeavesDestinationUnchanged) {
    // The pattern of 0.1 has no zero byte, so a partial write or a cleared destination would show
    // in the final comparison.
    SixByteReal destination = FromHex("7DCDCCCCCC4C");
    try {
        StoreSixByteReal(destination, test::ToWorking(GetParam().Value));
        FAIL() << "no error raised";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.Kind(), GetParam().Kind);
    }
    EXPECT_EQ(Hex(destination), "7DCDCCCCCC4C");
}

// The largest storable value is 2^127 - 2^87, so 2^127 - 2^86 lies halfway to 2^127, and the tie
// goes away from zero, out of range. The first two cases write this same number in two ways.
INSTANTIATE_TEST_SUITE_P(
    SixByteReal, StoreRefusedTest,
    testing::Values(RefusedCase{"RoundsUpTo2Pow127", (2 - Pow2(-40)) * Pow2(126),
                                ArithmeticErrorKind::Overflow},
                    RefusedCase{"LowestOverflowingValue", Pow2(127) - Pow2(86),
                                ArithmeticErrorKind::Overflow},
                    RefusedCase{"TwoPow127", Pow2(127), ArithmeticErrorKind::Overflow},
                    RefusedCase{"NegativeTwoPow127", -Pow2(127), ArithmeticErrorKind::Overflow},
                    RefusedCase{"Infinity", std::numeric_limits<long double>::infinity(),
                                ArithmeticErrorKind::Overflow},
                    RefusedCase{"NaN", std::numeric_limits<long double>::quiet_NaN(),
                                ArithmeticErrorKind::InvalidOperation}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(SixByteReal, LargestValueBelowOverflowStillStores) {
    // Just under 2^127 the last place of a 64-bit significand is 2^63, so this is the closest
    // working value below the tie.
    EXPECT_EQ(Hex(Stored(Pow2(127) - Pow2(86) - Pow2(63))), "FFFFFFFFFF7F");
}

TEST(SixByteReal, ZeroExponentByteLoadsAsPositiveZero) {
    for (const char* bytes : {"000000000000", "00FFFFFFFFFF", "000000000080", "00123456789A"}) {
        const Working value = LoadSixByteReal(FromHex(bytes));
        EXPECT_EQ(value, Working{}) << bytes;
        // Equality treats both zeros alike, so the sign has to be read from the bits.
        EXPECT_EQ(BitsOf(value).SignAndExponent, 0) << bytes; // +0, not -0
    }
}

TEST(SixByteReal, LoadsTheDocumentedValues) {
    EXPECT_EQ(LoadSixByteReal(FromHex("810000000000")), test::ToWorking(1.0L));
    EXPECT_EQ(LoadSixByteReal(FromHex("800000000080")), test::ToWorking(-0.5L));
    EXPECT_EQ(LoadSixByteReal(FromHex("010000000000")), test::ToWorking(Pow2(-128)));
    EXPECT_EQ(LoadSixByteReal(FromHex("FFFFFFFFFF7F")),
              test::ToWorking((2 - Pow2(-39)) * Pow2(126)));
    // Storing 0.1 rounded it up, so the loaded value is slightly more than 0.1.
    EXPECT_EQ(LoadSixByteReal(FromHex("7DCDCCCCCC4C")),
              test::ToWorking(0.1000000000000227373675443232059478759765625L));
}

TEST(SixByteReal, LoadThenStoreReproducesEveryNonZeroPattern) {
    std::mt19937_64 random(20261215);
    SixByteReal pattern;
    // Exponent byte 0 is left out because it loads as zero whatever the other bytes hold, so such
    // a pattern need not come back.
    for (int exponent = 1; exponent <= 255; ++exponent) {
        for (int trial = 0; trial < 400; ++trial) {
            const std::uint64_t bits = random();
            pattern.Bytes[0] = static_cast<std::uint8_t>(exponent);
            for (std::size_t i = 1; i < 6; ++i) {
                // Bits 8 to 47 of the draw fill the five bytes, the sign bit included.
                pattern.Bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
            }
            // Loading loses nothing, since 40 significant bits fit into 64, so storing has nothing
            // to round.
            ASSERT_EQ(Hex(Stored(LoadSixByteReal(pattern))), Hex(pattern));
        }
    }
}

} // namespace
} // namespace tavrolin
