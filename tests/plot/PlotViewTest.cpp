// SPDX-License-Identifier: GPL-3.0-or-later
// The rates and Q views: their axes, what their curves show at a run's end,
// and a view chosen during a run, which takes it up without a step or a
// processing call more or less.
#include "model/Equilibrium.h"
#include "model/Log10.h"
#include "model/RunTable.h"
#include "model/WorkingArithmetic.h"
#include "plot/Animation.h"
#include "plot/ExperimentGraph.h"
#include "plot/ViewScales.h"
#include "support/ByteText.h"
#include "support/Entered.h"
#include "support/RecordingCanvas.h"
#include "support/ViewHost.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace tavrolin {
namespace {

using test::Entered;
using test::RecordingCanvas;
using test::Started;
using test::Stored;
using test::ViewHost;

struct Ended {
    TReactionState Reaction;
    TPlotState Plot;
};

Ended RunIn(ViewHost& host, const Experiment& experiment, int width = 640) {
    FrameSetting frame;
    frame.OuterWidth = width;
    Ended ended;
    RunExperimentGraph(host, 0, frame, experiment, ended.Reaction, ended.Plot);
    return ended;
}

// The copy's strokes since it was last cleared, below the arrows' band and
// in any order: what the finished plot shows of the frame, legend and curves.
std::vector<std::tuple<int, int, int, int, int>> PlotStrokes(const RecordingCanvas& canvas) {
    std::vector<std::tuple<int, int, int, int, int>> strokes;
    for (const auto& mark : canvas.Marks) {
        if (mark.What == RecordingCanvas::Mark::Kind::Clear) {
            strokes.clear();
        } else if (mark.What == RecordingCanvas::Mark::Kind::Line && mark.Stroke.Y0 >= 40 &&
                   mark.Stroke.Y1 >= 40) {
            const auto& s = mark.Stroke;
            strokes.emplace_back(s.X0, s.Y0, s.X1, s.Y1, s.Width);
        }
    }
    std::sort(strokes.begin(), strokes.end());
    return strokes;
}

struct AxisCase {
    const char* Case;
    TReactionState Start;
    std::vector<std::string> Labels; // k = 0, 1 and 9
    std::string Title;
};

TEST(RateAxis, TenStepsReachingBeyondTheRateAtTheEndInAPrefixedUnit) {
    const std::array<AxisCase, 3> cases{{
        {"1 1 0 at 350: 76.6 umol/(L s) at the end",
         Started(1, 1, 0, 350),
         {"     0", "    20", "   180"},
         "Rate (\u00B5mol/(L\u00B7s))"},
        {"0.1 0.1 0 at 250: far from equilibrium",
         Started(0.1L, 0.1L, 0, 250),
         {"     0", "    30", "   270"},
         "Rate (nmol/(L\u00B7s))"},
        {"only HI: the same equilibrium from the other side",
         Started(0, 0, 2, 350),
         {"     0", "    20", "   180"},
         "Rate (\u00B5mol/(L\u00B7s))"},
    }};
    for (const AxisCase& c : cases) {
        const std::vector<RunRange> ranges = RunRanges({c.Start});
        const ViewAxis axis = RateAxis({c.Start}, ranges, ".", PlotWords{});
        EXPECT_FALSE(axis.Scale.Logarithmic) << c.Case;
        EXPECT_EQ((std::vector<std::string>{axis.Labels[0], axis.Labels[1], axis.Labels[9]}),
                  c.Labels)
            << c.Case;
        EXPECT_EQ(axis.Title, c.Title) << c.Case;
        // The end rate stands between a quarter and two thirds of the height.
        const Working end = ranges.front().EndRate;
        EXPECT_GE(end * FromInteger(4), axis.Scale.Top) << c.Case;
        EXPECT_LE(end * Exact(1.5L), axis.Scale.Top) << c.Case;
    }
}

TEST(RateAxis, RunsAtTemperaturesFarApartShareALogarithmicScale) {
    const ReactionChange hotter{ChangeKind::Temperature, Gas::H2, Stored(400)};
    const ReactionChange colder{ChangeKind::Temperature, Gas::H2, Stored(300)};
    const std::vector<TReactionState> starts =
        RunStarts(Experiment{Entered(1, 1, 0, 350), {hotter, colder}});
    const ViewAxis axis = RateAxis(starts, RunRanges(starts), ".", PlotWords{});
    EXPECT_TRUE(axis.Scale.Logarithmic);
    EXPECT_EQ(axis.Title, "Rate (\u00B5mol/(L\u00B7s)), log scale");
    std::vector<std::string> labels;
    for (const AxisTick& tick : axis.Ticks) {
        labels.push_back(tick.Label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"     1", "    10", "   100", "  1000"}));
}

TEST(QuotientAxis, PowersOfTenAsQValuesHoldingKAndTheRunsQ) {
    const TReactionState start = Started(1, 1, 0, 350);
    const ViewAxis axis = QuotientAxis({start}, RunRanges({start}), ",", PlotWords{});
    ASSERT_TRUE(axis.K.front().has_value());
    EXPECT_EQ(*axis.K.front(), *EquilibriumConstant(start));
    EXPECT_TRUE(axis.Scale.Logarithmic);
    std::vector<std::string> labels;
    for (const AxisTick& tick : axis.Ticks) {
        labels.push_back(tick.Label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"  0,01", "   0,1", "     1", "    10", "   100"}));
    // K stands below the top, the first step's Q (10^-2.06) above the bottom.
    EXPECT_LT(Log10(*axis.K.front()), axis.Scale.Top - Exact(0.5L));
    EXPECT_LT(axis.Scale.Bottom, Divide(FromInteger(-206), FromInteger(100)));
    EXPECT_EQ(axis.Title, "Q (log scale)");
}

TEST(RatesView, TheCurvesMeetWhereTheTableSaysTheRatesMeet) {
    const Experiment experiment{Entered(1, 1, 0, 350), {}};
    ViewHost host(PlotView::Rates);
    const Ended ended = RunIn(host, experiment);
    EXPECT_EQ(ended.Reaction.ElapsedSeconds, 72000);
    EXPECT_EQ(ended.Plot.Pens.ForwardY, ended.Plot.Pens.ReverseY);
    EXPECT_LT(ended.Plot.Pens.ForwardY, 400); // above zero: the reaction goes on both ways
    // The table's last row: the same forward and reverse rate to its digits.
    std::istringstream table(RunTableText(experiment, TableValues::Decimal));
    std::string row;
    std::string last;
    while (std::getline(table, row)) {
        last = row;
    }
    std::vector<std::string> columns;
    std::istringstream fields(last);
    for (std::string field; std::getline(fields, field, ',');) {
        columns.push_back(field);
    }
    ASSERT_EQ(columns.size(), 8U);
    EXPECT_EQ(columns[5], columns[6]) << last;
}

TEST(QuotientView, QEndsOnTheKLineOfEachRun) {
    const ReactionChange hotter{ChangeKind::Temperature, Gas::H2, Stored(400)};
    for (const Experiment& experiment :
         {Experiment{Entered(1, 1, 0, 350), {}}, Experiment{Entered(1, 1, 0, 350), {hotter}}}) {
        ViewHost host(PlotView::Quotient);
        const Ended ended = RunIn(host, experiment);
        const auto k = EquilibriumConstant(ended.Reaction);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(ended.Plot.Pens.QY, ViewY(*k, ended.Plot.Scale, 360));
        // The K line of the last run, at the same height.
        const auto lines = host.Copy.Lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
            return line.Y0 == ended.Plot.Pens.QY && line.Y1 == line.Y0 && line.X1 == 620 &&
                   line.Width == 1;
        }));
    }
}

// The header's equation is balanced in the finished plot of every view,
// after its last change, in the window and the copy alike.
TEST(PlotView, EveryViewsHeaderEndsWithTheTwoBeforeHI) {
    const ReactionChange moreH2{ChangeKind::Add, Gas::H2, Stored(0.5L)};
    for (const PlotView view : {PlotView::Concentrations, PlotView::Rates, PlotView::Quotient}) {
        ViewHost host(view);
        RunIn(host, Experiment{Entered(1, 1, 0, 350), {moreH2}});
        for (const RecordingCanvas* canvas : {&host.Window, &host.Copy}) {
            std::vector<RecordingCanvas::Text> twos;
            for (const auto& mark : canvas->Marks) {
                if (mark.What == RecordingCanvas::Mark::Kind::Clear) {
                    twos.clear();
                } else if (mark.What == RecordingCanvas::Mark::Kind::Text &&
                           mark.Label.Value == "2" && mark.Label.X == 489) {
                    twos.push_back(mark.Label);
                }
            }
            ASSERT_FALSE(twos.empty()) << static_cast<int>(view);
            EXPECT_EQ(twos.back().Y, 9);
            EXPECT_EQ(twos.back().Font.Color, kDesignColours.HI);
            EXPECT_EQ(twos.back().Font.Points, 10);
        }
    }
}

// The Q view's "Q = 0" at the bottom edge stands over the finished curve,
// which rises through it where the first run's Q leaves the plot.
TEST(QuotientView, TheMarkOfQZeroIsDrawnOverTheFinishedCurve) {
    const ReactionChange hotter{ChangeKind::Temperature, Gas::H2, Stored(400)};
    ViewHost host(PlotView::Quotient);
    RunIn(host, Experiment{Entered(1, 1, 0, 350), {hotter}});
    std::size_t lastCurve = 0;
    std::size_t lastMark = 0;
    for (std::size_t i = 0; i < host.Copy.Marks.size(); ++i) {
        const auto& mark = host.Copy.Marks[i];
        if (mark.What == RecordingCanvas::Mark::Kind::Line &&
            mark.Stroke.Color == kDesignColours.I2 && mark.Stroke.Width == 2) {
            lastCurve = i;
        } else if (mark.What == RecordingCanvas::Mark::Kind::Text && mark.Label.Value == "Q = 0") {
            lastMark = i;
        }
    }
    EXPECT_GT(lastMark, lastCurve);
}

TEST(PlotView, AChoiceDuringTheRunKeepsItsStepsCallsAndPicture) {
    struct SwitchCase {
        const char* Case;
        PlotView From;
        PlotView To;
        int At; // pump call
        Experiment Run;
    };
    const ReactionChange more{ChangeKind::Add, Gas::HI, Stored(1)};
    const std::array<SwitchCase, 4> cases{{
        {"to rates after the first step",
         PlotView::Concentrations,
         PlotView::Rates,
         1,
         {Entered(1, 1, 0, 350), {}}},
        {"to Q in the middle",
         PlotView::Concentrations,
         PlotView::Quotient,
         600,
         {Entered(1, 1, 0, 350), {}}},
        {"rates to Q at the last step",
         PlotView::Rates,
         PlotView::Quotient,
         1200,
         {Entered(0.5L, 1, 0.2L, 300), {}}},
        {"Q to rates in an experiment's last run",
         PlotView::Quotient,
         PlotView::Rates,
         433,
         {Entered(1, 1, 0, 350), {more}}},
    }};
    for (const SwitchCase& c : cases) {
        ViewHost straight(c.To);
        const Ended unswitched = RunIn(straight, c.Run);
        ViewHost switching(c.From, c.To, c.At);
        const Ended switched = RunIn(switching, c.Run);
        EXPECT_EQ(switched.Reaction.ElapsedSeconds, unswitched.Reaction.ElapsedSeconds) << c.Case;
        EXPECT_EQ(switching.Pumps, straight.Pumps) << c.Case;
        EXPECT_EQ(switched.Plot.View, c.To) << c.Case;
        EXPECT_EQ(PlotStrokes(switching.Copy), PlotStrokes(straight.Copy)) << c.Case;
        EXPECT_EQ(PlotStrokes(switching.Window), PlotStrokes(straight.Window)) << c.Case;
    }
}

TEST(PlotView, ARunThatOverflowsEndsAtTheSameStepInEveryView) {
    std::vector<int> ends;
    for (const PlotView view : kPlotViews) {
        ViewHost host(view);
        const Ended ended = RunIn(host, {Entered(0, 0.5L, 1, 450), {}});
        EXPECT_TRUE(host.Overflowed) << ViewName(view);
        ends.push_back(ended.Reaction.ElapsedSeconds);
    }
    EXPECT_EQ(ends, std::vector<int>(kPlotViews.size(), ends.front()));
}

} // namespace
} // namespace tavrolin
