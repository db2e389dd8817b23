// SPDX-License-Identifier: GPL-3.0-or-later
// Q from zero to infinity: every text that shows Q says the same of a state
// with no HI (0), with HI but no H2 or I2 (infinity) and with neither (none).
#include "model/Equilibrium.h"
#include "plot/Animation.h"
#include "plot/HourlyTable.h"
#include "plot/PlotDescription.h"
#include "plot/RunReadings.h"
#include "support/Entered.h"

#include <array>
#include <gtest/gtest.h>
#include <string>

namespace tavrolin {
namespace {

struct QuotientCase {
    const char* Case;
    long double H2, I2, HI;
    QuotientKind Kind;
    std::string Line;    // the K/Q line's Q, two decimals
    std::string Figures; // the Q view's reading, three figures
    std::string OverK;
    std::string Table;
};

const std::array<QuotientCase, 6> kCases{{
    {"H2 and I2 alone: the reaction can only go forward", 1, 1, 0, QuotientKind::Zero, "0", "0",
     "0", "0"},
    {"HI alone: it can only go back", 0, 0, 2, QuotientKind::Infinite, "\u221E", "\u221E", "\u221E",
     "\u221E"},
    {"HI and H2 without I2", 1, 0, 1, QuotientKind::Infinite, "\u221E", "\u221E", "\u221E",
     "\u221E"},
    {"H2 alone: 0/0", 1, 0, 0, QuotientKind::Undefined, "", "", "", ""},
    {"nothing at all", 0, 0, 0, QuotientKind::Undefined, "", "", "", ""},
    {"all three", 1, 1, 1, QuotientKind::Finite, "1.00", "1.00", "0.0215", "1.000"},
}};

TEST(QuotientText, ZeroInfinityAndUndefinedReadTheSameEverywhere) {
    for (const QuotientCase& c : kCases) {
        const TReactionState entered = test::Entered(c.H2, c.I2, c.HI, 350);
        const TReactionState start = test::Started(c.H2, c.I2, c.HI, 350);
        EXPECT_EQ(QuotientOf(start).Kind, c.Kind) << c.Case;
        EXPECT_EQ(EquilibriumLine(start, "."), "350 \u00B0C   K = 46.54   Q = " + c.Line) << c.Case;
        const Reading reading = RunReadings(entered, 0).At(0, ".");
        EXPECT_EQ(reading.Q, c.Line) << c.Case;
        EXPECT_EQ(reading.Lines(PlotView::Quotient, PlotWords{}),
                  (std::vector<std::string>{"0:00 at 350 \u00B0C", "Q = " + c.Figures, "K = 46.5",
                                            "Q/K = " + c.OverK}))
            << c.Case;
        const HourlyRow row = HourlyRows(RunReadings(entered, 0), ".").at(0);
        EXPECT_EQ(row.Values[3], c.Table) << c.Case;
        EXPECT_EQ(row.Values[4], "46.54") << c.Case;
        EXPECT_NE(EndOfRunNews(start, ".", PlotWords{}).find("K = 46.54, Q = " + c.Line + "."),
                  std::string::npos)
            << c.Case;
    }
}

TEST(QuotientText, OnlyZeroOverZeroIsUndefinedInTheDescription) {
    // H2 alone never reacts: Q stays 0/0 to the end.
    const Experiment alone{test::Entered(1, 0, 0, 350), {}};
    const std::string text = DescriptionText(DescribeRuns(alone, RunReadings(alone, 1200), "."));
    EXPECT_NE(text.find("Q is undefined"), std::string::npos) << text;
}

} // namespace
} // namespace tavrolin
