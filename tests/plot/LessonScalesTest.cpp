// SPDX-License-Identifier: GPL-3.0-or-later
// The rates and Q views' scales show what three lessons are about, measured
// in pixels from what the plot draws: each change moves Q or K visibly, and
// the rates at equilibrium stand well above zero in every run.
#include "model/Equilibrium.h"
#include "plot/Animation.h"
#include "plot/ExperimentGraph.h"
#include "support/ByteText.h"
#include "support/Entered.h"
#include "support/RecordingCanvas.h"
#include "support/ViewHost.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

using test::Entered;
using test::RecordingCanvas;
using test::Stored;
using test::ViewHost;

constexpr Rgb kPurple{128, 0, 128}; // the I2 colour: the Q curve and the forward rate

ReactionChange Add(Gas gas, long double amount) {
    return {ChangeKind::Add, gas, Stored(amount)};
}
ReactionChange Remove(Gas gas, long double amount) {
    return {ChangeKind::Remove, gas, Stored(amount)};
}
ReactionChange Heat(long double celsius) {
    return {ChangeKind::Temperature, Gas::H2, Stored(celsius)};
}
ReactionChange Volume(long double factor) {
    return {ChangeKind::Volume, Gas::H2, Stored(factor)};
}

struct Drawn {
    ViewHost Host;
    std::vector<TReactionState> Starts;
};

void Draw(Drawn& drawn, const Experiment& experiment) {
    TReactionState reaction;
    TPlotState plot;
    RunExperimentGraph(drawn.Host, 0, FrameSetting{}, experiment, reaction, plot);
    drawn.Starts = RunStarts(experiment);
}

// The y where the curve drawn in the colour was at x, from the last
// segment ending at or before x.
int CurveYAt(const RecordingCanvas& canvas, int x) {
    int y = -1;
    for (const auto& line : canvas.Lines()) {
        if (line.Color == kPurple && line.Width == 2 && line.X1 <= x && line.X1 >= x - 3) {
            y = line.Y1;
        }
    }
    return y;
}

// How far the curve goes from where it was before x within the next pixels:
// a change's jump, as steps share pixels on a long time axis.
int JumpAt(const RecordingCanvas& canvas, int x) {
    const int before = CurveYAt(canvas, x - 1);
    int most = 0;
    for (const auto& line : canvas.Lines()) {
        if (line.Color == kPurple && line.Width == 2 && line.X1 >= x && line.X1 <= x + 2) {
            most = std::max(most, std::abs(line.Y1 - before));
        }
    }
    return most;
}

int XOf(std::int32_t elapsedSeconds, int runs) {
    return PlotX(elapsedSeconds, 540, runs);
}

const Experiment kLeChatelier{Entered(1, 1, 0, 350),
                              {Add(Gas::H2, 0.5L), Remove(Gas::HI, 0.5L), Heat(400), Heat(300)}};
const Experiment kVolume{Entered(1, 1, 0, 350), {Volume(0.5L), Remove(Gas::HI, 0.5L)}};

TEST(LessonScales, EachChangeMovesQOrKByFortyPixelsAtLeast) {
    struct Jump {
        const char* Case;
        const Experiment& Run;
        int Change; // 1 for the first
        bool OfK;   // a temperature: K's line steps
    };
    const std::array<Jump, 5> jumps{{
        {"add 0.5 H2", kLeChatelier, 1, false},
        {"remove 0.5 HI", kLeChatelier, 2, false},
        {"350 to 400 C", kLeChatelier, 3, true},
        {"400 to 300 C", kLeChatelier, 4, true},
        {"remove 0.5 HI after halving the volume", kVolume, 2, false},
    }};
    for (const Jump& jump : jumps) {
        Drawn drawn{ViewHost(PlotView::Quotient), {}};
        Draw(drawn, jump.Run);
        const int runs = static_cast<int>(drawn.Starts.size());
        const std::int32_t at =
            drawn.Starts.at(static_cast<std::size_t>(jump.Change)).ElapsedSeconds;
        const int x = XOf(at, runs);
        int moved = 0;
        if (jump.OfK) {
            // The K line's step at the change: one pixel wide, vertical.
            for (const auto& line : drawn.Host.Copy.Lines()) {
                if (line.Width == 1 && line.X0 == x && line.X1 == x && line.Y0 != line.Y1 &&
                    line.Y0 > 40 && line.Y1 > 40 && line.Y0 < 400 && line.Y1 < 400) {
                    moved = std::abs(line.Y1 - line.Y0);
                }
            }
        } else {
            moved = JumpAt(drawn.Host.Copy, x);
        }
        EXPECT_GE(moved, 40) << jump.Case;
        RecordProperty(jump.Case, moved);
    }
}

TEST(LessonScales, TheRatesAtEquilibriumStandAQuarterUpInEveryRun) {
    const Experiment single{Entered(1, 1, 0, 350), {}};
    for (const Experiment* experiment : {&single, &kLeChatelier, &kVolume}) {
        Drawn drawn{ViewHost(PlotView::Rates), {}};
        Draw(drawn, *experiment);
        const int runs = static_cast<int>(drawn.Starts.size());
        for (const TReactionState& start : drawn.Starts) {
            const int y = CurveYAt(drawn.Host.Copy, XOf(start.ElapsedSeconds + 72000, runs));
            ASSERT_GT(y, 0);
            EXPECT_GE(400 - y, 90)
                << "run from " << start.ElapsedSeconds / 3600 << " h, of " << runs;
        }
    }
}

// The lowest y of HI's curve (its most HI) in pixels from x to last.
int HIHighest(const RecordingCanvas& canvas, int x, int last) {
    int y = 1000;
    for (const auto& line : canvas.Lines()) {
        if (line.Color == kDesignColours.HI && line.Width == 2 && line.X1 >= x && line.X1 <= last) {
            y = std::min(y, line.Y1);
        }
    }
    return y;
}

// The concentrations keep the first run's scale, or the largest later
// run's own: 4 mol/L in the volume lesson, after halving the volume. There
// removing 0.5 HI still jumps by 45 pixels, and HI's climb back as the net
// reaction runs forward, the answer to it, is 10 pixels.
TEST(LessonScales, AfterHalvingTheVolumeRemovingHIJumpsAndClimbsBackVisibly) {
    Drawn drawn{ViewHost(PlotView::Concentrations), {}};
    Draw(drawn, kVolume);
    const int x = XOf(drawn.Starts.at(2).ElapsedSeconds, 3);
    const int before = HIHighest(drawn.Host.Copy, x - 1, x - 1);
    int after = 0; // the jump's foot: HI's least just after the change
    for (const auto& line : drawn.Host.Copy.Lines()) {
        if (line.Color == kDesignColours.HI && line.Width == 2 && line.X1 >= x &&
            line.X1 <= x + 1) {
            after = std::max(after, line.Y1);
        }
    }
    const int end =
        HIHighest(drawn.Host.Copy, XOf(drawn.Starts.at(2).ElapsedSeconds + 71940, 3), 620);
    EXPECT_GE(after - before, 40); // down the screen: less HI
    EXPECT_GE(after - end, 8);
    RecordProperty("jump", after - before);
    RecordProperty("climb", after - end);
}

// Projector Colours draw I2 dashed and HI dotted; a change's jump is drawn
// whole all the same, so the answer to a change shows in every style.
TEST(LessonScales, TheProjectorsStyledCurvesDrawAChangesJump) {
    ViewHost host(PlotView::Concentrations);
    FrameSetting frame;
    frame.Colours = kProjectorColours;
    TReactionState reaction;
    TPlotState plot;
    RunExperimentGraph(host, 0, frame, kVolume, reaction, plot);
    // Halving the volume moves every gas; removing HI moves HI.
    for (const auto& [run, colors] :
         {std::pair{1, std::vector<Rgb>{kProjectorColours.I2, kProjectorColours.HI}},
          std::pair{2, std::vector<Rgb>{kProjectorColours.HI}}}) {
        const int x = XOf(run * 72000 + 60, 3);
        for (const Rgb color : colors) {
            const auto lines = host.Copy.Lines();
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const auto& line) {
                                        return line.Color == color && line.X1 == x &&
                                               std::abs(line.Y1 - line.Y0) > 10;
                                    }))
                << "run " << run;
        }
    }
}

} // namespace
} // namespace tavrolin
