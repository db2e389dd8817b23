// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Scales.h"

#include "model/ArithmeticError.h"
#include "support/ByteText.h"
#include "support/Entered.h"

#include <gtest/gtest.h>

namespace tavrolin {
namespace {

using test::Entered;
using test::Stored;

struct YMaxCase {
    const char* Name;
    long double H2, I2, HI;
    long double YMax;
};

void PrintTo(const YMaxCase& c, std::ostream* os) {
    *os << c.Name;
}

class YMaxTest : public testing::TestWithParam<YMaxCase> {};

TEST_P(YMaxTest, RaisesTheBalanceBoundToAMultipleOfAQuarter) {
    const YMaxCase& c = GetParam();
    TReactionState reaction = Entered(c.H2, c.I2, c.HI, 350);
    TPlotState plot;
    plot.SkipI2 = true;
    SetUpScales(reaction, plot);
    EXPECT_EQ(LoadSixByteReal(plot.YMax), test::ToWorking(c.YMax));
    EXPECT_TRUE(plot.FirstPoint);
    EXPECT_FALSE(plot.SkipI2);
    EXPECT_EQ(reaction.ElapsedSeconds, 0); // the model was started
}

INSTANTIATE_TEST_SUITE_P(
    Scales, YMaxTest,
    testing::Values(YMaxCase{"HalfHalfNone", 0.5L, 0.5L, 0, 1.0L},
                    YMaxCase{"SumRaisedToThreeQuarters", 0.3L, 0.2L, 0.1L, 0.75L},
                    YMaxCase{"StoredSumJustAboveThreeQuarters", 0.2L, 0.3L, 0.15L, 1.0L},
                    YMaxCase{"TinyValuesGiveAQuarter", 0.01L, 0.01L, 0, 0.25L},
                    YMaxCase{"LargestInputs", 1, 1, 2, 4.0L},
                    YMaxCase{"HydrogenIodideAlone", 0, 0, 0.1L, 0.25L}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Scales, ArrowScaleMapsTheLargerStartingRateTo200Pixels) {
    TPlotState plot;
    TReactionState noHI = Entered(1, 1, 0, 350);
    SetUpScales(noHI, plot);
    EXPECT_EQ(LoadSixByteReal(noHI.RateReverse), Working{});
    EXPECT_EQ(plot.ArrowScale, Stored(Exact(200.0L) / LoadSixByteReal(noHI.RateForward)));

    TReactionState noH2 = Entered(0, 1, 1, 350);
    SetUpScales(noH2, plot);
    EXPECT_EQ(plot.ArrowScale, Stored(Exact(200.0L) / LoadSixByteReal(noH2.RateReverse)));
}

struct ScaleErrorCase {
    const char* Name;
    long double Reactants;
    ArithmeticErrorKind Kind;
};

void PrintTo(const ScaleErrorCase& c, std::ostream* os) {
    *os << c.Name;
}

class ScaleErrorTest : public testing::TestWithParam<ScaleErrorCase> {};

TEST_P(ScaleErrorTest, StartingRatesOutOfRangeFailAndLeaveThePlotAlone) {
    TReactionState reaction = Entered(GetParam().Reactants, GetParam().Reactants, 0, 250);
    TPlotState plot;
    plot.YMax = Stored(3.0L);
    plot.ArrowScale = Stored(7.0L);
    plot.FirstPoint = false;
    plot.SkipI2 = true;
    try {
        SetUpScales(reaction, plot);
        FAIL() << "no error raised";
    } catch (const ArithmeticError& error) {
        EXPECT_EQ(error.Kind(), GetParam().Kind);
    }
    EXPECT_EQ(plot.YMax, Stored(3.0L));
    EXPECT_EQ(plot.ArrowScale, Stored(7.0L));
    EXPECT_FALSE(plot.FirstPoint);
    EXPECT_TRUE(plot.SkipI2);
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaleErrorTest,
                         testing::Values(ScaleErrorCase{"RateBelowTheFormat", 1e-18L,
                                                        ArithmeticErrorKind::DivisionByZero},
                                         ScaleErrorCase{"ScaleAboveTheFormat", 1e-16L,
                                                        ArithmeticErrorKind::Overflow}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace tavrolin
