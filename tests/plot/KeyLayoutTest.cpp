// SPDX-License-Identifier: GPL-3.0-or-later
// The change markers' labels and the views' legends never cross each other
// or a marker, on the plots of experiments with many changes, at the
// design's width and a narrow one, in English and in longer words.
#include "plot/ExperimentGraph.h"
#include "support/ByteText.h"
#include "support/Entered.h"
#include "support/RecordingCanvas.h"
#include "support/ViewHost.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tavrolin {
namespace {

using test::RecordingCanvas;
using test::Stored;

// Runs whole experiments with four changes and checks that no change label, legend entry or marker
// overlaps another. The drawing is recorded, then its texts and lines are turned back into boxes
// by their position, size and font, and compared pair by pair. One made-up text width serves both
// the layout and the check, so the result doesn't depend on installed fonts.
struct Box {
    int Left, Top, Right, Bottom;
};

// Edges may touch: a box ending at x = 100 and one starting there don't cross.
bool Crosses(const Box& a, const Box& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// Six pixels a byte, not a character, so a two-byte UTF-8 character counts as twelve.
int Width(const std::string& text) {
    return static_cast<int>(text.size()) * 6;
}

struct LayoutCase {
    const char* Case;
    PlotView View;
    int OuterWidth;
    std::string ForwardRate;
};

TEST(KeyLayout, LabelsLegendAndMarkersNeverCross) {
    const std::vector<ReactionChange> changes{
        {ChangeKind::Add, Gas::H2, Stored(0.5L)},
        {ChangeKind::Remove, Gas::HI, Stored(0.5L)},
        {ChangeKind::Temperature, Gas::H2, Stored(400)},
        {ChangeKind::Volume, Gas::H2, Stored(0.5L)},
    };
    // The long words make the legend entry 31 * 6 = 186 pixels wide, against 72 for the English.
    const std::vector<LayoutCase> cases{
        {"rates at 640", PlotView::Rates, 640, "forward rate"},
        {"Q at 640", PlotView::Quotient, 640, "forward rate"},
        {"rates at 400", PlotView::Rates, 400, "forward rate"},
        {"concentrations at 400", PlotView::Concentrations, 400, "forward rate"},
        {"rates at 640 in long words", PlotView::Rates, 640, "Geschwindigkeit der Hinreaktion"},
    };
    for (const LayoutCase& c : cases) {
        test::ViewHost host(c.View);
        FrameSetting frame;
        frame.OuterWidth = c.OuterWidth;
        frame.Words.ForwardRate = c.ForwardRate;
        frame.TextWidth = [](const std::string& text, const FontSpec&) { return Width(text); };
        TReactionState reaction;
        TPlotState plot;
        RunExperimentGraph(host, 0, frame, Experiment{test::Entered(1, 1, 0, 350), changes},
                           reaction, plot);
        // The markers: one-pixel lines from the plot's bottom to its top,
        // where a legend may interrupt them.
        std::vector<RecordingCanvas::Line> markers;
        // Counts only pieces starting at the bottom, so a marker split by a legend into 400 to 100
        // and 60 to 40 adds two lines but one start.
        int starts = 0;
        for (const auto& line : host.Copy.Lines()) {
            if (line.Width == 1 && line.Style == PenStyle::Solid && line.X0 == line.X1 &&
                (line.Y0 == 400 || line.Y1 == 40)) {
                markers.push_back(line);
                starts += line.Y0 == 400 ? 1 : 0;
            }
        }
        ASSERT_EQ(starts, static_cast<int>(changes.size())) << c.Case;
        // The labels on the top rows and the legend's lines, as boxes.
        std::vector<Box> boxes;
        for (const auto& text : host.Copy.Texts()) {
            // Searching backwards from position 0 tests only the text's beginning, which leaves
            // out the text that gives K's value.
            if (text.Y >= 40 && text.Y < 100 && text.Font.Points == 9 && !text.Font.Bold &&
                text.Value.rfind("K = ", 0) != 0) {
                boxes.push_back({text.X, text.Y, text.X + Width(text.Value), text.Y + 12});
            }
        }
        for (const auto& line : host.Copy.Lines()) {
            if (line.Y0 == line.Y1 && line.Y0 > 40 && line.Y0 < 100 && line.X1 - line.X0 <= 24 &&
                line.X1 > line.X0) {
                // Given a height because two flat boxes at the same y would never count as
                // crossing.
                boxes.push_back({line.X0, line.Y0 - 1, line.X1, line.Y0 + 1}); // a key's sample
            }
        }
        // Without enough boxes the loops below would pass with nothing compared.
        ASSERT_GE(boxes.size(), changes.size()) << c.Case;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            for (std::size_t j = i + 1; j < boxes.size(); ++j) {
                EXPECT_FALSE(Crosses(boxes[i], boxes[j])) << c.Case << ": " << i << " and " << j;
            }
            for (const auto& marker : markers) {
                // Markers are drawn upwards, so Y0 is the larger and the ends are sorted to make a
                // proper box. The one-pixel width catches a label that starts exactly on the
                // marker.
                const Box line{marker.X0, std::min(marker.Y0, marker.Y1), marker.X0 + 1,
                               std::max(marker.Y0, marker.Y1)};
                EXPECT_FALSE(Crosses(boxes[i], line))
                    << c.Case << ": box " << i << " at " << boxes[i].Left << " and marker "
                    << marker.X0;
            }
        }
    }
}

} // namespace
} // namespace tavrolin
