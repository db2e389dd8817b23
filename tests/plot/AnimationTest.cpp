// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Animation.h"

#include "support/ByteText.h"
#include "support/Entered.h"
#include "support/RecordingCanvas.h"

#include <functional>
#include <gtest/gtest.h>

namespace tavrolin {
namespace {

using test::RecordingCanvas;
using test::Started;
using test::Stored;

// Stands in for the window during a run. Both canvases record their strokes, the overridden
// notices log their names to Calls in order, and the pause and close flags are plain fields.
// AnimateReaction returns only when the run is over, so OnPump is where a test can step in midway
// and set those flags.
class FakeHost : public RunHost {
public:
    FakeHost() {
        Window.SetPenWidth(2); // as the frame leaves both canvases
        Copy.SetPenWidth(2);
    }

    RecordingCanvas Window;
    RecordingCanvas Copy;
    bool PausedFlag = false;
    bool CloseFlag = false;
    int Pumps = 0; // processing calls, waits included
    int Waits = 0;
    // Does nothing by default, because calling an empty std::function would throw on the first
    // pump.
    std::function<void(FakeHost&)> OnPump = [](FakeHost&) {};
    // Message processing is not logged here, so a test can compare the whole list whatever the
    // number of pumps.
    std::vector<std::string> Calls;
    std::vector<std::string> FinalValues;

    Canvas& WindowCanvas() override { return Window; }
    Canvas& CopyCanvas() override { return Copy; }
    [[nodiscard]] bool IsPaused() const override { return PausedFlag; }
    [[nodiscard]] bool IsCloseRequested() const override { return CloseFlag; }
    void ProcessMessages() override {
        // Counted before the callback runs, so OnPump sees the number of the current call,
        // starting from 1.
        ++Pumps;
        OnPump(*this);
    }
    // Goes through ProcessMessages, so a wait counts in both Waits and Pumps and still reaches
    // OnPump, which can then end a pause from inside it.
    void WaitForMessages() override {
        ++Waits;
        ProcessMessages();
    }
    void HideHint() override { Calls.emplace_back("HideHint"); }
    void ShowCopy() override { Calls.emplace_back("ShowCopy"); }
    void ShowFinalValues(const std::string& hi, const std::string& i2,
                         const std::string& h2) override {
        Calls.emplace_back("ShowFinalValues");
        FinalValues = {hi, i2, h2};
    }
    void ShowOverflowMessage() override { Calls.emplace_back("ShowOverflowMessage"); }
    void Close() override { Calls.emplace_back("Close"); }

    // Lines of one colour and width on the window canvas.
    [[nodiscard]] std::vector<RecordingCanvas::Line> WindowLines(Rgb color, int width) const {
        std::vector<RecordingCanvas::Line> lines;
        for (const auto& line : Window.Lines()) {
            if (line.Color == color && line.Width == width) {
                lines.push_back(line);
            }
        }
        return lines;
    }
};

// Builds the plot state directly, without a frame being drawn. ArrowScale is a template parameter
// so that callers can pass either a long double or the quotient of an Exact division; both are
// converted by Stored.
template <typename ArrowScale>
TPlotState Scaled(long double yMax, ArrowScale arrowScale, int plotWidth) {
    TPlotState plot;
    plot.YMax = Stored(yMax);
    plot.ArrowScale = Stored(arrowScale);
    plot.PlotHeight = 360;
    plot.PlotWidth = plotWidth;
    plot.FirstPoint = true;
    return plot;
}

// Elapsed is in seconds, 60 to a step, and X includes the 80 pixels left of the axis. At width
// 900, step 2 lies 900 * 120 / 72000 = 1.5 pixels in and is expected at 82; the last step at width
// 930 lands on 80 + 930 = 1010.
struct XCase {
    const char* Name;
    int Width;
    int Elapsed;
    int X;
};

// GoogleTest finds this overload through the type's namespace and prints the name in failure
// messages instead of the struct's raw bytes.
void PrintTo(const XCase& c, std::ostream* os) {
    *os << c.Name;
}

class PlotXTest : public testing::TestWithParam<XCase> {};

TEST_P(PlotXTest, RoundsThroughTheRoundedFactors) {
    EXPECT_EQ(PlotX(GetParam().Elapsed, GetParam().Width), GetParam().X);
}

// The Name fields become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Animation, PlotXTest,
                         testing::Values(XCase{"Width900Step2HalfGoesToEven", 900, 120, 82},
                                         XCase{"Width900Step6HalfGoesToEven", 900, 360, 85},
                                         XCase{"Width1000Step3HalfGoesUp", 1000, 180, 83},
                                         XCase{"Start", 900, 0, 80},
                                         XCase{"LastStep", 930, 72000, 1010}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Zero lies at y 400 and YMax 360 pixels higher, at 40. With YMax 2, a value of 1 gives 400 - 180
// = 220, and -0.5 gives 400 + 90 = 490.
TEST(Animation, PlotYMapsZeroAndYMaxToTheAxes) {
    const TPlotState plot = Scaled(2.0L, 1.0L, 900);
    EXPECT_EQ(PlotY(Stored(0.0L), plot), 400);
    EXPECT_EQ(PlotY(Stored(2.0L), plot), 40);
    EXPECT_EQ(PlotY(Stored(1.0L), plot), 220);
    EXPECT_EQ(PlotY(Stored(-0.5L), plot), 490); // below the axis, unclipped
}

// Equal starting amounts of H2 and I2 keep their curves on the same pixels, which is the case
// where purple is drawn only on odd steps.
TEST(Animation, CurvesStartAtTheFirstStepAndI2AlternatesOverEqualH2) {
    TReactionState reaction = Started(1, 1, 0, 350);
    TPlotState plot = Scaled(2.0L, 1.0L, 900);
    RecordingCanvas window;
    RecordingCanvas copy;
    std::vector<int> purpleSteps;
    for (int step = 1; step <= 6; ++step) {
        ASSERT_TRUE(StepReaction(reaction));
        const auto before = window.Lines().size();
        PlotStep(window, copy, reaction, plot);
        const auto lines = window.Lines();
        // Two is the minimum because the purple stroke is left out on even steps.
        ASSERT_GE(lines.size(), before + 2);
        for (auto i = before; i < lines.size(); ++i) {
            if (lines[i].Color == kPurple) {
                purpleSteps.push_back(step);
            }
        }
        // The I2 position moves on even when its stroke is skipped, so the next purple segment
        // starts from the step just before it.
        EXPECT_EQ(plot.LastI2X, PlotX(reaction.ElapsedSeconds, 900));
        EXPECT_EQ(plot.LastI2Y, PlotY(reaction.ConcI2, plot));
        if (step == 1) {
            for (const auto& line : lines) { // zero-length first segments
                EXPECT_EQ(line.X0, line.X1);
                EXPECT_EQ(line.Y0, line.Y1);
            }
            ASSERT_EQ(lines.size(), 3U);
            EXPECT_EQ(lines[0].Color, kWhite);
            EXPECT_EQ(lines[1].Color, kPurple);
            EXPECT_EQ(lines[2].Color, kTeal);
        }
    }
    EXPECT_EQ(purpleSteps, (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(window.Lines().size(), copy.Lines().size());
}

// The start is rounded half to even and the end is the start plus the length, not rounded by
// itself. Length 197 starts at 375 - 98.5 = 276.5, so 276, and ends at 276 + 197 = 473. A negative
// length of -20 starts right of the centre at 385 and ends at 365.
struct ArrowCase {
    const char* Name;
    long double Length;
    int Start;
    int End; // of the purple shaft
};

void PrintTo(const ArrowCase& c, std::ostream* os) {
    *os << c.Name;
}

class ArrowTest : public testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowTest, ForwardArrowIsCentredOn375) {
    // With an arrow scale of 1 the rate is the length in pixels, and equal rates give both arrows
    // the same span.
    TReactionState reaction;
    reaction.RateForward = Stored(GetParam().Length);
    reaction.RateReverse = Stored(GetParam().Length);
    const TPlotState plot = Scaled(1.0L, 1.0L, 900);
    FakeHost host;
    DrawRateArrows(host.Window, host.Copy, reaction, plot);

    const auto white = host.WindowLines(kWhite, 2);
    ASSERT_EQ(white.size(), 1U);
    EXPECT_EQ(white[0].X0, GetParam().Start);
    EXPECT_EQ(white[0].X1, GetParam().End - 2);
    EXPECT_EQ(white[0].Y0, 10);
    const auto purple = host.WindowLines(kPurple, 2);
    ASSERT_EQ(purple.size(), 2U);
    EXPECT_EQ(purple[0].X0, GetParam().Start);
    EXPECT_EQ(purple[0].X1, GetParam().End);
    EXPECT_EQ(purple[1].X1, GetParam().End - 6); // the single stroke of the head
    EXPECT_EQ(purple[1].Y1, 7);
    const auto shaft = host.WindowLines(kTeal, 4);
    ASSERT_EQ(shaft.size(), 1U);
    EXPECT_EQ(shaft[0].X0, GetParam().Start);
    EXPECT_EQ(shaft[0].X1, GetParam().End);
    const auto head = host.WindowLines(kTeal, 2);
    ASSERT_EQ(head.size(), 1U);
    // The reverse arrow has its head at the start of the span, the forward one at the end.
    EXPECT_EQ(head[0].X1, GetParam().Start + 6);
    EXPECT_EQ(head[0].Y1, 25);
    // Drawing the arrows changes the pen width to 40 and 4, so it has to be back at 2 for the
    // curve segments that follow in a run.
    EXPECT_EQ(host.Window.PenColor(), kTeal);
    EXPECT_EQ(host.Window.PenWidth(), 2);
}

INSTANTIATE_TEST_SUITE_P(Animation, ArrowTest,
                         testing::Values(ArrowCase{"ClampedAt200", 5000, 275, 475},
                                         ArrowCase{"Exactly200", 200, 275, 475},
                                         ArrowCase{"Length199HalfToEven", 199, 276, 475},
                                         ArrowCase{"Length197HalfToEven", 197, 276, 473},
                                         ArrowCase{"Zero", 0, 375, 375},
                                         ArrowCase{"NegativeRunsLeftwards", -20, 385, 365}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(Animation, ArrowBandsAreErasedOnBothCanvases) {
    TReactionState reaction;
    const TPlotState plot = Scaled(1.0L, 1.0L, 900);
    FakeHost host;
    DrawRateArrows(host.Window, host.Copy, reaction, plot);
    for (const RecordingCanvas* canvas : {&host.Window, &host.Copy}) {
        const auto lines = canvas->Lines();
        ASSERT_FALSE(lines.empty());
        // The silver band must be the first stroke, or it would cover the new arrows. Its span of
        // 275 to 475 is that of the longest arrow, 200 pixels about 375, so no shorter arrow
        // leaves remains of an earlier one.
        EXPECT_EQ(lines[0].Color, kSilver);
        EXPECT_EQ(lines[0].Width, 40);
        EXPECT_EQ(lines[0].X0, 275);
        EXPECT_EQ(lines[0].X1, 475);
    }
}

TEST(Animation, CompleteRunPlots1200StepsAndRedrawsArrows120Times) {
    TReactionState reaction = Started(1, 1, 0, 350);
    // Dividing 200 by the starting forward rate makes the forward arrow 200 pixels long at the
    // start.
    TPlotState plot = Scaled(2.0L, Exact(200.0L) / LoadSixByteReal(reaction.RateForward), 930);
    FakeHost host;
    AnimateReaction(host, 0, ".", reaction, plot);

    EXPECT_EQ(reaction.ElapsedSeconds, 72000);
    // Each redraw of the arrows adds one teal stroke of width 2, the reverse head; the shaft is 4
    // wide and not counted.
    EXPECT_EQ(host.WindowLines(kTeal, 2).size(), 1200U + 120U); // curve + reverse heads
    EXPECT_EQ(host.WindowLines(kSilver, 40).size(), 120U);
    EXPECT_EQ(plot.LastHIX, 80 + 930);
    EXPECT_EQ(host.Pumps, 1200 + 1); // one per step with DelayCount 0, one at the end
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"HideHint", "ShowCopy", "ShowFinalValues"}));
    EXPECT_EQ(host.FinalValues, (std::vector<std::string>{"[1.547]", "[0.227]", "[0.227]"}));
    // The equilibrium line comes last, in black on the title's line, right of it.
    for (const RecordingCanvas* canvas : {&host.Window, &host.Copy}) {
        const RecordingCanvas::Text line = canvas->Texts().back();
        EXPECT_EQ(line.Value, "350 \u00B0C   K = 46.54   Q = 46.54");
        EXPECT_EQ(line.X, 400);
        EXPECT_EQ(line.Y, 430);
        EXPECT_EQ(line.Font, (FontSpec{"Arial", 9, false, kBlack}));
    }
}

TEST(Animation, EquilibriumLineTakesTheSeparator) {
    // No step is taken, so Q comes from the entered amounts: 0.5 * 0.5 / (1 * 1) = 0.25.
    TReactionState reaction = Started(1, 1, 0.5L, 350);
    EXPECT_EQ(EquilibriumLine(reaction, ","), "350 \u00B0C   K = 46,54   Q = 0,25");
}

TEST(Animation, PumpsPPlusOneTimesPerStep) {
    TReactionState reaction = Started(1, 1, 0, 350);
    TPlotState plot = Scaled(2.0L, 1.0L, 930);
    FakeHost host;
    AnimateReaction(host, 7, ",", reaction, plot);
    // A delay count of 7 gives 8 pumps a step, so 9600 for the 1200 steps and one more at the end.
    EXPECT_EQ(host.Pumps, 1200 * 8 + 1);
    EXPECT_EQ(host.FinalValues[0], "[1,547]");
}

TEST(Animation, FailedStepEndsTheRunQuietlyWithTheStepsBefore) {
    // 450 C runs away and step 6 fails; a huge YMax keeps every point plottable.
    TReactionState reaction = Started(1, 1, 0, 450);
    TPlotState plot = Scaled(1e37L, 1e-30L, 930);
    FakeHost host;
    AnimateReaction(host, 0, ".", reaction, plot);
    // The clock includes the failed sixth step, although that step is not plotted.
    EXPECT_EQ(reaction.ElapsedSeconds, 360);
    // White strokes of width 2 are HI segments plus one per arrow redraw. Each redraw also draws
    // one silver band, so the difference leaves the five plotted segments.
    EXPECT_EQ(host.WindowLines(kWhite, 2).size() - host.WindowLines(kSilver, 40).size(), 5U);
    EXPECT_EQ(host.Calls, (std::vector<std::string>{"HideHint", "ShowCopy", "ShowFinalValues"}));
    EXPECT_EQ(host.Pumps, 6 + 1);
}

// Starts like the failing run above but with YMax 2, so a point becomes too large to plot before
// the reaction step itself fails.
TEST(Animation, PlottingOverflowShowsTheMessageOnceAndNoFinalValues) {
    TReactionState reaction = Started(1, 1, 0, 450);
    TPlotState plot = Scaled(2.0L, Exact(200.0L) / LoadSixByteReal(reaction.RateForward), 930);
    FakeHost host;
    AnimateReaction(host, 0, ".", reaction, plot);
    EXPECT_EQ(host.Calls, std::vector<std::string>{"ShowOverflowMessage"});
    EXPECT_LT(reaction.ElapsedSeconds, 360);
    // Looks for the equilibrium line, which must not be drawn after an overflow.
    for (const RecordingCanvas::Text& text : host.Copy.Texts()) {
        EXPECT_EQ(text.Value.find("K = "), std::string::npos);
    }
}

TEST(Animation, CloseDuringTheRunEndsAfterThatPassAndCloses) {
    TReactionState reaction = Started(1, 1, 0, 350);
    TPlotState plot = Scaled(2.0L, 1.0L, 930);
    FakeHost host;
    host.OnPump = [](FakeHost& h) {
        // A delay count of 2 gives three pumps a step, so pump 15 is the last one of step 5.
        if (h.Pumps == 5 * 3) { // during the pacing of step 5
            h.CloseFlag = true;
        }
    };
    AnimateReaction(host, 2, ".", reaction, plot);
    EXPECT_EQ(reaction.ElapsedSeconds, 5 * 60);
    EXPECT_EQ(host.Calls,
              (std::vector<std::string>{"HideHint", "ShowCopy", "ShowFinalValues", "Close"}));
}

TEST(Animation, PauseHoldsAfterTheNextStepUntilResumedOrClosed) {
    TReactionState reaction = Started(1, 1, 0, 350);
    TPlotState plot = Scaled(2.0L, 1.0L, 930);
    FakeHost host;
    // Stays -1 if the callback never reaches pump 50 while paused, which the check after the run
    // would show.
    int stepsWhilePaused = -1;
    host.OnPump = [&](FakeHost& h) {
        if (h.Pumps == 2) { // a click during the pacing of step 2
            h.PausedFlag = true;
        } else if (h.PausedFlag && h.Pumps == 50) {
            stepsWhilePaused = reaction.ElapsedSeconds / 60;
            h.CloseFlag = true; // Close while paused ends the hold at once
        }
    };
    AnimateReaction(host, 0, ".", reaction, plot);
    EXPECT_EQ(stepsWhilePaused, 3); // step 3 was still plotted
    // Pumps 1 and 2 pace the first two steps. From pump 3 on every call is a wait, which makes 48.
    EXPECT_EQ(host.Waits, 50 - 2);  // the hold sleeps on every call, from pump 3 to 50
    EXPECT_EQ(reaction.ElapsedSeconds, 180);
    EXPECT_EQ(host.Calls.back(), "Close");
}

} // namespace
} // namespace tavrolin
