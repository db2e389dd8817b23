// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/WorkingArithmetic.h"

#include "model/ArithmeticEnvironment.h"
#include "model/ArithmeticError.h"
#include "support/WorkingValues.h"

#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace tavrolin {
namespace {

// Checks Round, Divide, the error texts and the rounding of the arithmetic itself. A rounding case
// carries its expected integer, or an empty optional when Round must raise an error, and one test
// body handles both. Divide is tried with a proper divisor and with zero divisors, whose error
// kind depends on the dividend. The last test first calls EstablishArithmeticEnvironment and then
// uses sums near 1 to show how many bits survive.
struct RoundCase {
    const char* Name;
    long double Value;
    std::optional<std::int32_t> Expected; // empty: invalid operation
};

// Lets GoogleTest print the case name, where the struct would otherwise appear as raw bytes.
void PrintTo(const RoundCase& c, std::ostream* os) {
    *os << c.Name;
}

class RoundTest : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundTest, RoundsHalfToEvenWithinInt32) {
    const RoundCase& c = GetParam();
    if (c.Expected) {
        EXPECT_EQ(Round(test::ToWorking(c.Value)), *c.Expected);
        return;
    }
    try {
        // The result is dropped because only the error counts. If nothing is thrown, the next line
        // fails the test.
        Round(test::ToWorking(c.Value));
        FAIL() << "no error raised";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.Kind(), ArithmeticErrorKind::InvalidOperation);
    }
}

// The range is judged after rounding. 2147483647.5 is a tie that goes to the even 2147483648, one
// too many, and is refused, while -2147483648.5 goes to the even -2147483648 and fits.
// -2147483648.6 rounds to -2147483649 and is refused.
INSTANTIATE_TEST_SUITE_P(WorkingArithmetic, RoundTest,
                         testing::Values(RoundCase{"TwoAndAHalf", 2.5L, 2},
                                         RoundCase{"ThreeAndAHalf", 3.5L, 4},
                                         RoundCase{"MinusTwoAndAHalf", -2.5L, -2},
                                         RoundCase{"Half", 0.5L, 0},
                                         RoundCase{"AboveHalf", 0.5000001L, 1},
                                         RoundCase{"JustBelowMax", 2147483647.4L, 2147483647},
                                         RoundCase{"MaxPlusHalf", 2147483647.5L, std::nullopt},
                                         RoundCase{"MinMinusHalf", -2147483648.5L, -2147483647 - 1},
                                         RoundCase{"BelowMin", -2147483648.6L, std::nullopt},
                                         RoundCase{"Huge", 1e30L, std::nullopt},
                                         RoundCase{"NaN", std::nanl(""), std::nullopt}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(WorkingArithmetic, DivideReportsZeroDivisors) {
    EXPECT_EQ(Divide(Exact(200.0L), Exact(4.0L)), Exact(50.0L));
    try {
        Divide(Exact(200.0L), Working{});
        FAIL() << "no error raised";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.Kind(), ArithmeticErrorKind::DivisionByZero);
    }
    // Zero by zero has no defined quotient, so it must come out as an invalid operation and not as
    // a division by zero. The dividend has to be looked at too.
    try {
        Divide(Working{}, Working{});
        FAIL() << "no error raised";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.Kind(), ArithmeticErrorKind::InvalidOperation);
    }
}

TEST(WorkingArithmetic, ErrorKindsCarryTheirTexts) {
    // EXPECT_STREQ compares the characters, where EXPECT_EQ on two C strings would compare
    // pointers.
    EXPECT_STREQ(ArithmeticError(ArithmeticErrorKind::Overflow).what(), "Floating point overflow");
    EXPECT_STREQ(ArithmeticError(ArithmeticErrorKind::DivisionByZero).what(),
                 "Floating point division by zero");
    EXPECT_STREQ(ArithmeticError(ArithmeticErrorKind::InvalidOperation).what(),
                 "Invalid floating point operation");
}

TEST(WorkingArithmetic, EnvironmentRoundsToA64BitSignificand) {
    // Stops the test here on failure, because the sums below mean something only in the
    // established environment.
    ASSERT_TRUE(EstablishArithmeticEnvironment());
    // Kept from the run-time value, so nothing is folded at compile time.
    volatile int exponent = 0;
    const Working one = Scaled(Exact(1.0L), exponent);
    // Lost under 53-bit precision control, kept under 64-bit.
    EXPECT_NE(one + Exact(0x1p-63L), one);
    // An exact tie between two 64-bit values goes to the even one.
    EXPECT_EQ(one + Exact(0x1p-64L), one);
    // Here the tie goes up: 1 + 2^-63 has an odd last bit, so adding half a place moves to the
    // even neighbour 1 + 2^-62. With the line above, this tells half-to-even from always rounding
    // down.
    EXPECT_EQ((one + Exact(0x1p-63L)) + Exact(0x1p-64L), one + Exact(0x1p-62L));
}

} // namespace
} // namespace tavrolin
