// SPDX-License-Identifier: GPL-3.0-or-later
// In the projector's colours the curves differ by more than colour: I2 is
// dashed, HI dotted, and each curve is named at its end, the names never on
// top of each other; the design's colours draw as they always have.
#include "plot/CurveLabels.h"

#include "plot/ExperimentGraph.h"
#include "support/Entered.h"
#include "support/ViewHost.h"

#include <gtest/gtest.h>
#include <map>

namespace tavrolin {
namespace {

using test::RecordingCanvas;
using test::ViewHost;

struct LabelCase {
    const char* Name;
    std::int32_t H2, I2, HI;          // the curves' last y
    std::int32_t TopH2, TopI2, TopHI; // the labels' tops
};

void PrintTo(const LabelCase& c, std::ostream* os) {
    *os << c.Name;
}

class CurveLabelsTest : public testing::TestWithParam<LabelCase> {};

TEST_P(CurveLabelsTest, EachLabelIsAtItsCurvesEndOrJustBelowTheOneAbove) {
    const LabelCase& c = GetParam();
    TPlotState plot;
    plot.LastH2X = plot.LastI2X = plot.LastHIX = 1160;
    plot.LastH2Y = c.H2;
    plot.LastI2Y = c.I2;
    plot.LastHIY = c.HI;
    std::map<std::string, std::int32_t> tops;
    for (const CurveLabel& label : CurveLabels(plot, kProjectorColours)) {
        EXPECT_EQ(label.X, 1163);
        tops[label.Formula] = label.Y;
    }
    EXPECT_EQ(tops["H2"], c.TopH2);
    EXPECT_EQ(tops["I2"], c.TopI2);
    EXPECT_EQ(tops["HI"], c.TopHI);
}

INSTANTIATE_TEST_SUITE_P(Ends, CurveLabelsTest,
                         testing::Values(LabelCase{"apart", 300, 200, 100, 294, 194, 94},
                                         LabelCase{"H2AndI2Together", 359, 359, 122, 353, 366, 116},
                                         LabelCase{"allThreeTogether", 200, 200, 200, 194, 207,
                                                   220},
                                         LabelCase{"nearButNotOn", 200, 205, 390, 194, 207, 384}),
                         [](const auto& info) { return std::string(info.param.Name); });

struct Drawn {
    std::vector<RecordingCanvas::Text> Texts;
    int I2Strokes = 0;
    int HIStrokes = 0;
};

Drawn RunIn(const PlotColours& colours) {
    ViewHost host(PlotView::Concentrations);
    FrameSetting frame;
    frame.OuterWidth = 1280;
    frame.Colours = colours;
    TReactionState reaction;
    TPlotState plot;
    RunExperimentGraph(host, 0, frame, Experiment{test::Entered(1, 1, 0, 350), {}}, reaction, plot);
    Drawn drawn;
    drawn.Texts = host.Copy.Texts();
    for (const auto& line : host.Copy.Lines()) {
        drawn.I2Strokes += line.Color == colours.I2 && line.Y0 >= 40 ? 1 : 0;
        drawn.HIStrokes += line.Color == colours.HI && line.Y0 >= 40 ? 1 : 0;
    }
    return drawn;
}

TEST(StyledCurves, TheProjectorNamesEachCurveAtItsEndAndBreaksI2AndHI) {
    const Drawn design = RunIn(kDesignColours);
    const Drawn projector = RunIn(kProjectorColours);
    const auto named = [](const Drawn& drawn) {
        std::vector<std::string> formulas;
        for (const auto& text : drawn.Texts) {
            if (text.Value == "H2" || text.Value == "I2" || text.Value == "HI") {
                formulas.push_back(text.Value + '@' + std::to_string(text.Y));
            }
        }
        return formulas;
    };
    EXPECT_TRUE(named(design).empty());
    // 1 1 0 at 350 ends with H2 and I2 on one pixel row, 0.227, HI at 1.547.
    const auto labels = named(projector);
    ASSERT_EQ(labels.size(), 3U);
    EXPECT_EQ(labels[0].substr(0, 3), "HI@");
    EXPECT_EQ(labels[1].substr(0, 3), "H2@");
    EXPECT_EQ(labels[2], "I2@" + std::to_string(std::stoi(labels[1].substr(3)) + 13));
    // Dashes and dots: I2 and HI leave out part of their steps.
    EXPECT_LT(projector.HIStrokes * 2, design.HIStrokes);
    EXPECT_LT(projector.I2Strokes, design.I2Strokes);
    EXPECT_GT(projector.I2Strokes * 3, design.I2Strokes);
}

} // namespace
} // namespace tavrolin
