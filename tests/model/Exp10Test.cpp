// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/Exp10.h"

#include "support/WorkingValues.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace tavrolin {
namespace {

struct Exp10Row {
    long double X;
    long double Expected;
};

constexpr auto kExp10Rows = std::to_array<Exp10Row>({
#include "Exp10Table.inc"
});

TEST(Exp10, IsCorrectlyRoundedAcrossAndBeyondTheModelsRange) {
    for (const Exp10Row& row : kExp10Rows) {
        EXPECT_EQ(Exp10(test::ToWorking(row.X)), test::ToWorking(row.Expected))
            << std::hexfloat << row.X;
    }
}

TEST(Exp10, GivesExactPowersOfTen) {
    Working power = Exact(1.0L);
    for (int n = 0; n <= 27; ++n) { // 10^27 < 2^64 * 2^27: still exact
        EXPECT_EQ(Exp10(FromInteger(n)), power) << n;
        power = power * Exact(10.0L);
    }
    EXPECT_EQ(Exp10(Exact(-1.0L)), test::ToWorking(0.1L));
    EXPECT_EQ(Exp10(Exact(-2.0L)), test::ToWorking(0.01L));
    EXPECT_EQ(Exp10(Exact(-7.0L)), test::ToWorking(1e-7L));
}

TEST(Exp10, SaturatesOutsideTheWorkingRange) {
    EXPECT_EQ(Exp10(Exact(5000.0L)), Infinity());
    EXPECT_EQ(Exp10(Exact(-5000.0L)), Working{});
    EXPECT_TRUE(IsNaN(Exp10(Infinity() - Infinity())));
}

} // namespace
} // namespace tavrolin
