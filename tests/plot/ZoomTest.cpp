// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Zoom.h"

#include <gtest/gtest.h>

namespace tavrolin {
namespace {

struct StepCase {
    const char* Name;
    int From;
    int In;
    int Out;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.Name;
}

class ZoomStepTest : public testing::TestWithParam<StepCase> {};

TEST_P(ZoomStepTest, GoesToTheNextStepAndStaysAtTheEnds) {
    EXPECT_EQ(ZoomInStep(GetParam().From), GetParam().In);
    EXPECT_EQ(ZoomOutStep(GetParam().From), GetParam().Out);
}

INSTANTIATE_TEST_SUITE_P(Zoom, ZoomStepTest,
                         testing::Values(StepCase{"ActualSize", 100, 125, 100},
                                         StepCase{"QuarterSteps", 150, 175, 125},
                                         StepCase{"HalfStepsAbove200", 200, 250, 175},
                                         StepCase{"Largest", 400, 400, 300},
                                         // A Fit between steps goes to the nearer step that way.
                                         StepCase{"FitBetweenSteps", 234, 250, 200},
                                         StepCase{"HandWrittenBetweenSteps", 130, 150, 125}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct FitCase {
    const char* Name;
    int ClientHeight;
    int OuterWidth;
    int Fit;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.Name;
}

class FitTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitTest, ShowsTheWholeHeightAndTheNarrowestWidth) {
    const FitCase& c = GetParam();
    const int fit = FitZoom(c.ClientHeight, c.OuterWidth);
    EXPECT_EQ(fit, c.Fit);
    if (fit > kSmallestZoom) {
        EXPECT_LE(kDesignHeight * fit / 100, c.ClientHeight);
        EXPECT_GE(c.OuterWidth * 100 / fit, kNarrowestWidth);
    }
}

// Client heights are those of a maximised window under a 19-pixel title bar.
INSTANTIATE_TEST_SUITE_P(
    Zoom, FitTest,
    testing::Values(FitCase{"FullHd", 1061, 1920, 234},
                    // The height would allow 221 %; the width keeps 640 plot pixels.
                    FitCase{"Sxga", 1005, 1280, 200},
                    // 3840 x 2160 at ratio 2 is 1920 x 1080 screen pixels.
                    FitCase{"UhdAtRatio2", 1061, 1920, 234},
                    FitCase{"UhdAtRatio1", 2141, 3840, 400},
                    FitCase{"SmallerThanTheDesign", 400, 600, 100}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Zoom, ChosenZoomKeepsTheNarrowestWidth) {
    EXPECT_EQ(ZoomWithin(300, 1280), 200);
    EXPECT_EQ(ZoomWithin(150, 1280), 150);
    EXPECT_EQ(ZoomWithin(125, 640), 100);
}

} // namespace
} // namespace tavrolin
