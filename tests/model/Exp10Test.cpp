#include "model/Exp10.h"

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
        EXPECT_EQ(Exp10(row.X), row.Expected) << std::hexfloat << row.X;
    }
}

TEST(Exp10, GivesExactPowersOfTen) {
    long double power = 1.0L;
    for (int n = 0; n <= 27; ++n) { // 10^27 < 2^64 * 2^27: still exact
        EXPECT_EQ(Exp10(static_cast<long double>(n)), power) << n;
        power *= 10;
    }
    EXPECT_EQ(Exp10(-1.0L), 0.1L);
    EXPECT_EQ(Exp10(-2.0L), 0.01L);
    EXPECT_EQ(Exp10(-7.0L), 1e-7L);
}

TEST(Exp10, SaturatesOutsideTheWorkingRange) {
    EXPECT_EQ(Exp10(5000.0L), std::numeric_limits<long double>::infinity());
    EXPECT_EQ(Exp10(-5000.0L), 0.0L);
    EXPECT_TRUE(std::isnan(Exp10(std::nanl(""))));
}

} // namespace
} // namespace tavrolin
