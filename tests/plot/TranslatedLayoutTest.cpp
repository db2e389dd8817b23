// SPDX-License-Identifier: GPL-3.0-or-later
// The plot's texts in a translation whose words are longer than the
// design's: measured by the front-end, the K/Q line, the legend and the
// vertical titles make room for them; unmeasured, or in English, every text
// stands at the design's place.
#include "model/Experiment.h"
#include "plot/Animation.h"
#include "plot/ExperimentGraph.h"
#include "plot/Frame.h"
#include "plot/PauseHintText.h"
#include "support/Entered.h"
#include "support/RecordingCanvas.h"
#include "support/ViewHost.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace tavrolin {
namespace {

using test::Entered;
using test::RecordingCanvas;
using test::ViewHost;

// A measure of 6 plot pixels a character, whatever the font.
int SixEach(const std::string& text, const FontSpec& /*font*/) {
    return static_cast<int>(text.size()) * 6;
}

// The texts of the finished copy, by value: where each was written.
std::vector<RecordingCanvas::Text> TextsOf(const ViewHost& host) {
    return host.Copy.Texts();
}

int XOf(const ViewHost& host, const std::string& prefix) {
    for (const auto& text : TextsOf(host)) {
        if (text.Value.rfind(prefix, 0) == 0) {
            return text.X;
        }
    }
    return -1;
}

struct LayoutCase {
    const char* Case;
    bool Measured;
    std::string TimeTitle;
    int KLineX;
};

TEST(TranslatedLayout, TheKQLineStandsClearOfTheTimeTitle) {
    for (const LayoutCase& c : {
             LayoutCase{"unmeasured: the design's place", false, std::string(40, 'x'), 400},
             LayoutCase{"English, measured: the design's place", true, "Time (hours)", 400},
             LayoutCase{"a longer title: 12 right of its end", true, std::string(30, 'x'),
                        287 + 180 + 12},
         }) {
        SCOPED_TRACE(c.Case);
        ViewHost host(PlotView::Concentrations);
        FrameSetting frame;
        frame.Words.TimeTitle = c.TimeTitle;
        if (c.Measured) {
            frame.TextWidth = SixEach;
        }
        TReactionState reaction;
        TPlotState plot;
        RunExperimentGraph(host, 0, frame, Experiment{Entered(1, 1, 0, 350), {}}, reaction, plot);
        EXPECT_EQ(XOf(host, "350 \u00B0C   K = "), c.KLineX);
    }
}

TEST(TranslatedLayout, TheLegendEndsWithinThePlot) {
    for (const auto& [note, left] : {std::pair{std::string(20, 'x'), 350},
                                     std::pair{std::string(60, 'x'), 80 + 540 - 30 - 360}}) {
        ViewHost host(PlotView::Rates);
        FrameSetting frame;
        frame.Words.ReverseRate = note;
        frame.TextWidth = SixEach;
        TReactionState reaction;
        TPlotState plot;
        RunExperimentGraph(host, 0, frame, Experiment{Entered(1, 1, 0, 350), {}}, reaction, plot);
        EXPECT_EQ(XOf(host, note), left + 30) << note.size();
    }
}

TEST(TranslatedLayout, ATallerTitleIsCentredWhereTheDesignsIs) {
    for (const auto& [height, top] : {std::pair{95, 173}, std::pair{141, 150}}) {
        ViewHost host(PlotView::Concentrations);
        const Bitmap title{11, height, std::vector<std::uint32_t>(11U * height, 0xFFFFFF), 1.0};
        FrameSetting frame;
        frame.AxisTitle = &title;
        TReactionState reaction;
        TPlotState plot;
        RunExperimentGraph(host, 0, frame, Experiment{Entered(1, 1, 0, 350), {}}, reaction, plot);
        const auto& marks = host.Copy.Marks;
        EXPECT_TRUE(std::any_of(marks.begin(), marks.end(), [top = top](const auto& mark) {
            return mark.What == RecordingCanvas::Mark::Kind::Bitmap && mark.Y == top;
        })) << height;
    }
}

// Close ends at 81 as designed (88 is where the hint starts), the plot at
// 1260 in a 1280-pixel window.
TEST(TranslatedLayout, ThePauseHintStandsWhereNothingCoversIt) {
    struct Case {
        const char* Name;
        int CloseRight;
        int Width;
        int PlotRight;
        HintPlace Place;
    };
    for (const Case& c : {
             Case{"English, as designed", 81, 160, 1260, {88, 436}},
             Case{"just clear of the title", 81, 192, 1260, {88, 436}},
             Case{"a pixel too long", 81, 193, 1260, {1260 - 193, 12}},
             Case{"a wider Close", 130, 160, 1260, {1260 - 160, 12}},
             Case{"a window just wide enough: past the equation", 81, 300, 860, {560, 12}},
             Case{"a narrower one: the design's place", 81, 300, 859, {88, 436}},
         }) {
        const HintPlace place = PauseHintPlace(c.CloseRight, c.Width, c.PlotRight);
        EXPECT_EQ(place.X, c.Place.X) << c.Name;
        EXPECT_EQ(place.Y, c.Place.Y) << c.Name;
    }
}

} // namespace
} // namespace tavrolin
