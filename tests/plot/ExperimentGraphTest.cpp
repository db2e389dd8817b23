// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/ExperimentGraph.h"

#include "plot/Animation.h"
#include "plot/CanvasTrace.h"
#include "plot/ExperimentSoFar.h"
#include "plot/Scales.h"
#include "support/ByteText.h"
#include "support/Changes.h"
#include "support/Entered.h"
#include "support/RecordingCanvas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

using test::Entered;
using test::RecordingCanvas;
using test::Stored;

// A window that is never paused or closed, tracing every call of the plot.
class TracedHost : public RunHost {
public:
    TracedHost() : windowTrace_(Window, "window", Trace), copyTrace_(Copy, "copy", Trace) {}

    std::string Trace;
    RecordingCanvas Window;
    RecordingCanvas Copy;
    std::vector<std::string> FinalValues;
    int Pumps = 0;

    Canvas& WindowCanvas() override { return windowTrace_; }
    Canvas& CopyCanvas() override { return copyTrace_; }
    [[nodiscard]] bool IsPaused() const override { return false; }
    [[nodiscard]] bool IsCloseRequested() const override { return false; }
    void ProcessMessages() override { ++Pumps; }
    void WaitForMessages() override {}
    void HideHint() override { Trace += "host hide-hint\n"; }
    void ShowCopy() override { Trace += "host show-copy\n"; }
    void ShowFinalValues(const std::string& hi, const std::string& i2,
                         const std::string& h2) override {
        FinalValues = {h2, i2, hi};
        Trace += "host final " + hi + ' ' + i2 + ' ' + h2 + '\n';
    }
    void ShowOverflowMessage() override { Trace += "host overflow\n"; }
    void Close() override { Trace += "host close\n"; }

private:
    CanvasTrace windowTrace_;
    CanvasTrace copyTrace_;
};

using test::Change;

FrameSetting Frame(int width) {
    FrameSetting frame;
    frame.OuterWidth = width;
    return frame;
}

// The copy's texts at the time axis's labels, left to right.
std::vector<std::pair<int, std::string>> HourLabels(const RecordingCanvas& canvas) {
    std::vector<std::pair<int, std::string>> labels;
    for (const auto& text : canvas.Texts()) {
        if (text.Y == 408) {
            labels.emplace_back(text.X, text.Value);
        }
    }
    return labels;
}

TEST(ExperimentGraph, WithoutAChangeIsTheRunsPlotCallForCall) {
    for (const TReactionState& entered :
         {Entered(1, 1, 0, 350), Entered(0.3L, 0.2L, 0.1L, 250), Entered(1, 1, 0, 450)}) {
        TracedHost run;
        TReactionState reaction = entered;
        TPlotState plot;
        RunGraph(run, 2, Frame(1030), reaction, plot);

        TracedHost experiment;
        TReactionState ended;
        TPlotState experimentPlot;
        RunExperimentGraph(experiment, 2, Frame(1030), Experiment{entered, {}}, ended,
                           experimentPlot);
        EXPECT_EQ(experiment.Trace, run.Trace);
        EXPECT_EQ(experiment.Pumps, run.Pumps);
        EXPECT_EQ(ended.ElapsedSeconds, reaction.ElapsedSeconds);
    }
}

TEST(ExperimentGraph, SpansEveryRunWithReadableHours) {
    struct HoursCase {
        std::vector<ReactionChange> Changes;
        std::vector<std::string> Hours;
    };
    const auto t300 = Change(ChangeKind::Temperature, Gas::H2, 300);
    for (const HoursCase& c : {HoursCase{{t300}, {"5", "10", "15", "20", "25", "30", "35"}},
                               HoursCase{{t300, t300}, {"10", "20", "30", "40", "50"}},
                               HoursCase{{t300, t300, t300, t300},
                                         {"10", "20", "30", "40", "50", "60", "70", "80", "90"}}}) {
        TracedHost host;
        TReactionState ended;
        TPlotState plot;
        RunExperimentGraph(host, 0, Frame(1100), Experiment{Entered(1, 1, 0, 350), c.Changes},
                           ended, plot);
        const auto labels = HourLabels(host.Copy);
        std::vector<std::string> hours;
        for (const auto& [x, text] : labels) {
            hours.push_back(text);
            // Where the curves put that hour: 1000 pixels for all the hours.
            EXPECT_EQ(x, 80 + std::lround(std::stoi(text) * 1000.0 / (20 * plot.Runs))) << text;
        }
        EXPECT_EQ(hours, c.Hours);
        EXPECT_EQ(plot.Runs, static_cast<int>(c.Changes.size()) + 1);
        // The last step of the last run lies at the right end of the axis.
        EXPECT_EQ(PlotX(ended.ElapsedSeconds, plot.PlotWidth, plot.Runs), 1080);
    }
}

TEST(ExperimentGraph, TakesTheLargestScaleOfTheRunsAndTheLastRunsArrows) {
    const Experiment experiment{
        Entered(0.5L, 0.5L, 0, 350),
        {Change(ChangeKind::Add, Gas::HI, 1.5L), Change(ChangeKind::Remove, Gas::HI, 1.5L)}};
    const std::vector<TReactionState> starts = RunStarts(experiment);
    ASSERT_EQ(starts.size(), 3U);
    TracedHost host;
    TReactionState ended;
    TPlotState plot;
    RunExperimentGraph(host, 0, Frame(640), experiment, ended, plot);
    // 2 x 0.5 at the start; about 2 x 0.11 + 0.78 + 1.5 after adding HI.
    EXPECT_EQ(LoadSixByteReal(YMaxFor(starts[0])), Exact(1.0L));
    EXPECT_EQ(LoadSixByteReal(plot.YMax), LoadSixByteReal(YMaxFor(starts[1])));
    EXPECT_EQ(LoadSixByteReal(plot.YMax), Exact(2.5L));
    EXPECT_EQ(plot.ArrowScale, ArrowScaleFor(starts[2]));
    EXPECT_NE(plot.ArrowScale, ArrowScaleFor(starts[0]));
}

TEST(ExperimentGraph, MarksEachChangeWithItsLabelAndEndsWithTheLastRun) {
    FrameSetting frame = Frame(1100);
    frame.DecimalSeparator = ",";
    const Experiment experiment{
        Entered(1, 1, 0, 350),
        {Change(ChangeKind::Add, Gas::H2, 0.5L), Change(ChangeKind::Temperature, Gas::H2, 400)}};
    TracedHost host;
    TReactionState ended;
    TPlotState plot;
    RunExperimentGraph(host, 0, frame, experiment, ended, plot);

    std::vector<std::pair<int, std::string>> labels;
    for (const auto& text : host.Copy.Texts()) {
        if (text.Y == 48) {
            labels.emplace_back(text.X, text.Value);
        }
    }
    // The changes come after 20 and 40 hours of 60, on a 1000-pixel axis.
    using Label = std::pair<int, std::string>;
    EXPECT_EQ(labels, (std::vector<Label>{{416, "+0,5 H2"}, {750, "400 \u00B0C"}}));
    int markers = 0;
    for (const auto& line : host.Copy.Lines()) {
        if (line.Width == 1 && line.Style == PenStyle::Solid && line.Y0 == 400 && line.Y1 == 40) {
            EXPECT_TRUE(line.X0 == 413 || line.X0 == 747) << line.X0;
            ++markers;
        }
    }
    EXPECT_EQ(markers, 2);

    const ExperimentEnd end = RunExperiment(experiment);
    EXPECT_EQ(ended.ElapsedSeconds, end.Final.ElapsedSeconds);
    EXPECT_EQ(ended.ConcHI, end.Final.ConcHI);
    EXPECT_EQ(host.FinalValues.size(), 3U);
    // K at the last temperature.
    EXPECT_NE(host.Trace.find("K = 35,30"), std::string::npos);
}

TEST(ExperimentGraph, ARunOfTheExperimentIsPacedAsTheFirst) {
    const Experiment experiment{Entered(1, 1, 0, 350), {Change(ChangeKind::Volume, Gas::H2, 2)}};
    TracedHost first;
    TReactionState ended;
    TPlotState plot;
    RunExperimentGraph(first, 3, Frame(640), Experiment{experiment.Entered, {}}, ended, plot);
    TracedHost second;
    RunExperimentGraph(second, 3, Frame(640), experiment, ended, plot);
    // The earlier run is drawn at once: only the last one processes messages.
    EXPECT_EQ(second.Pumps, first.Pumps);
}

// Run again with 1-second steps: the same start and changes, up to one that
// cannot be made where the new runs end. From HI alone at 440 C the
// 60-second steps swing and end with 1.856 HI, from which 1.8 can be taken;
// 1-second steps end with 1.454, from which it cannot.
TEST(ExperimentSoFar, OneSecondStepsKeepEveryChangeThatCanStillBeMade) {
    ExperimentSoFar kept;
    kept.Start(test::Entered(1, 1, 0, 350));
    ASSERT_FALSE(kept.Add({ChangeKind::Temperature, Gas::H2, test::Stored(450)}));
    EXPECT_TRUE(kept.UseOneSecondSteps().empty());
    EXPECT_EQ(kept.Current().Entered.Steps, StepLength::One);
    EXPECT_EQ(kept.Current().Changes.size(), 1U);

    ExperimentSoFar dropped;
    dropped.Start(test::Entered(0, 0, 2, 440));
    ASSERT_FALSE(dropped.Add({ChangeKind::Remove, Gas::HI, test::Stored(1.8L)}));
    ASSERT_FALSE(dropped.Add({ChangeKind::Temperature, Gas::H2, test::Stored(300)}));
    EXPECT_EQ(dropped.UseOneSecondSteps(), (std::vector<std::string>{"HI-1.8", "T=300"}));
    EXPECT_TRUE(dropped.Current().Changes.empty());
    EXPECT_FALSE(dropped.CanChange()) << "until the run again has ended";
}

// The words after a run read the experiment's end worked out once; it must
// be the end of the experiment as it now stands after every change to it.
TEST(ExperimentSoFar, ItsEndIsAlwaysThatOfTheExperimentAsItStands) {
    ExperimentSoFar experiment;
    const auto expectFresh = [&experiment](const char* after) {
        const ExperimentEnd fresh = RunExperiment(experiment.Current());
        const ExperimentEnd& kept = experiment.End();
        EXPECT_EQ(kept.Runs, fresh.Runs) << after;
        EXPECT_EQ(kept.Troubles.size(), fresh.Troubles.size()) << after;
        EXPECT_EQ(test::Hex(kept.Final.ConcHI), test::Hex(fresh.Final.ConcHI)) << after;
        EXPECT_EQ(kept.Final.ElapsedSeconds, fresh.Final.ElapsedSeconds) << after;
    };
    experiment.Start(test::Entered(0, 0, 2, 440));
    expectFresh("the start");
    ASSERT_FALSE(experiment.Add({ChangeKind::Remove, Gas::HI, test::Stored(1.8L)}));
    expectFresh("a change");
    EXPECT_EQ(experiment.End().Runs, 2);
    EXPECT_FALSE(experiment.End().Troubles.empty()) << "60-second steps swing at 440 C";
    experiment.UseOneSecondSteps();
    expectFresh("1-second steps");
    EXPECT_TRUE(experiment.End().Troubles.empty());
    experiment.Start(test::Entered(1, 1, 0, 350));
    expectFresh("a new start");
    EXPECT_EQ(experiment.End().Runs, 1);
    ASSERT_FALSE(experiment.Add({ChangeKind::Temperature, Gas::H2, test::Stored(400)}));
    experiment.RunEnded(experiment.End().Final, false);
    experiment.Undo();
    expectFresh("an undo");
    EXPECT_EQ(experiment.End().Runs, 1);
}

// An undo waits for the run after the change to end, and leaves the
// experiment as it stood: its run ended whole, ready for another change.
TEST(ExperimentSoFar, UndoTakesBackTheLastChangeOnceItsRunHasEnded) {
    ExperimentSoFar experiment;
    experiment.Start(test::Entered(1, 1, 0, 350));
    experiment.RunEnded(experiment.End().Final, false);
    EXPECT_FALSE(experiment.CanUndo()) << "no change to take back";
    ASSERT_FALSE(experiment.Add({ChangeKind::Add, Gas::H2, test::Stored(0.5L)}));
    experiment.RunEnded(experiment.End().Final, false);
    ASSERT_FALSE(experiment.Add({ChangeKind::Volume, Gas::H2, test::Stored(2)}));
    EXPECT_FALSE(experiment.CanUndo()) << "while the run after the change is on";
    // Closed during its run: the change can still be taken back.
    TReactionState closed = experiment.End().Starts.back();
    experiment.RunEnded(closed, false);
    EXPECT_FALSE(experiment.CanChange());
    ASSERT_TRUE(experiment.CanUndo());
    experiment.Undo();
    EXPECT_EQ(experiment.Current().Changes.size(), 1U);
    EXPECT_EQ(ChangeText(experiment.Current().Changes[0]), "H2+0.5");
    EXPECT_TRUE(experiment.CanChange());
    EXPECT_TRUE(experiment.CanUndo());
    experiment.Undo();
    EXPECT_TRUE(experiment.Current().Changes.empty());
    EXPECT_TRUE(experiment.CanChange());
    EXPECT_FALSE(experiment.CanUndo());
}

} // namespace
} // namespace tavrolin
