// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Log10.h"

#include "model/ArithmeticError.h"
#include "model/Exp10.h"
#include "model/WorkingArithmetic.h"
#include "support/WorkingValues.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace tavrolin {
namespace {

struct Log10Row {
    const char* Case;
    long double X;
    long double Expected; // log10, to more digits than the format holds
};

constexpr std::array<Log10Row, 9> kRows{{
    {"one", 1.0L, 0.0L},
    {"ten", 10.0L, 1.0L},
    {"a thousandth", 0.001L, -3.0L},
    {"K at 350 C", 46.54L, 1.667826378950711L},
    {"just below root two", 1.41L, 0.14921911265537988L},
    {"just above root two", 1.42L, 0.15228834438305647L},
    {"a first Q", 0.00876L, -2.057495893831919L},
    {"the six-byte real's smallest", 2.9e-39L, -38.537602002101046L},
    {"a runaway Q", 3.5e35L, 35.544068044350276L},
}};

TEST(Log10, IsWithinAFewUlpsOfTheTrueValue) {
    for (const Log10Row& row : kRows) {
        const double got = test::ToDouble(Log10(test::ToWorking(row.X)));
        EXPECT_NEAR(got, static_cast<double>(row.Expected),
                    1e-15 * std::max(1.0, std::fabs(static_cast<double>(row.Expected))))
            << row.Case;
    }
}

TEST(Log10, UndoesExp10ToPixelPrecisionAcrossTheRange) {
    for (int n = -40; n <= 40; ++n) {
        const Working x = Divide(FromInteger(n), FromInteger(4));
        EXPECT_NEAR(test::ToDouble(Log10(Exp10(x))), n / 4.0, 1e-14) << n;
    }
}

TEST(Log10, RefusesWhatHasNoLogarithm) {
    for (const Working x : {Working{}, Working{} - Exact(1.0L), Infinity()}) {
        EXPECT_THROW(Log10(x), ArithmeticError);
    }
}

} // namespace
} // namespace tavrolin
