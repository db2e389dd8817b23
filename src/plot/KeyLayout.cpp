// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyLayout.h"

#include "PlotGeometry.h"

#include <algorithm>
#include <cstddef>

namespace tavrolin {
namespace {

// Places the change markers' labels first, then the legend in the room the markers leave. Labels
// go in marker order, each recorded in its row's spans so that later ones can avoid it. Whether
// the second row was used decides how low the legend starts. Markers must come in ascending x,
// since neighbours in the list bound both the labels and the legend's gaps.
constexpr std::int32_t kGap = 3;

struct Span {
    std::int32_t From;
    std::int32_t To;
};

// Spans that merely touch do not overlap: 10 to 20 and 20 to 30 can stand side by side.
bool Overlaps(const Span& a, const Span& b) {
    return a.From < b.To && b.From < a.To;
}

} // namespace

KeyLayout LayOutKey(const std::vector<std::int32_t>& markerXs, const std::vector<int>& labelWidths,
                    int legendWidth, std::int32_t preferredLeft, std::int32_t plotRight) {
    KeyLayout layout;
    std::vector<std::vector<Span>> rows(2);
    const std::size_t count = std::min(markerXs.size(), labelWidths.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::int32_t x = markerXs[i];
        const std::int32_t next = i + 1 < count ? markerXs[i + 1] : plotRight;
        const std::int32_t previous = i > 0 ? markerXs[i - 1] : kPlotLeft;
        const int width = labelWidths[i];
        const Span right{x + kGap, x + kGap + width};
        const Span left{x - kGap - width, x - kGap};
        const auto free = [&rows](std::size_t row, const Span& span) {
            return std::none_of(rows[row].begin(), rows[row].end(),
                                [&span](const Span& used) { return Overlaps(used, span); });
        };
        Span chosen = right;
        std::size_t row = 0;
        // A marker at 100 with a label 40 wide takes 103 to 143, so the next marker must be at 146
        // or beyond.
        if (right.To <= next - kGap && free(0, right)) {
            chosen = right;
        } else if (left.From >= previous + kGap && free(0, left)) {
            chosen = left;
        } else {
            // chosen still holds the right-hand span here, so a second-row label stands right of
            // its marker.
            row = 1;
        }
        rows[row].push_back(chosen);
        layout.Labels.push_back(
            {chosen.From, kMarkerLabelRow + static_cast<std::int32_t>(row) * kRowHeight});
    }
    if (!rows[1].empty()) {
        layout.LegendTop += kRowHeight + kGap;
    }
    // The room between the axis, the markers and the plot's end (clear of
    // the markers), nearest the preferred place first.
    std::vector<Span> gaps;
    std::int32_t from = kPlotLeft;
    for (const std::int32_t x : markerXs) {
        gaps.push_back({from, x - kGap});
        from = x + kGap;
    }
    gaps.push_back({from, plotRight});
    layout.LegendLeft = preferredLeft;
    layout.LegendWidth = legendWidth;
    const Span wanted{preferredLeft, preferredLeft + legendWidth};
    // How far the legend must move to enter the gap. If 200 to 300 is wanted, a gap ending at 260
    // costs 40 to the left, and a wide one starting at 230 costs 30 to the right.
    const auto distance = [&wanted](const Span& gap) {
        return gap.To < wanted.To ? wanted.To - gap.To : std::max(0, gap.From - wanted.From);
    };
    // Being stable, the sort keeps the left one of two equally near gaps first.
    std::stable_sort(gaps.begin(), gaps.end(), [&distance](const Span& a, const Span& b) {
        return distance(a) < distance(b);
    });
    for (const Span& gap : gaps) {
        // This test also keeps the clamp's lower bound from passing its upper one.
        if (gap.To - gap.From >= legendWidth) {
            layout.LegendLeft = std::clamp(preferredLeft, gap.From, gap.To - legendWidth);
            layout.LegendWidth = 0; // no marker passes behind it
            break;
        }
    }
    return layout;
}

} // namespace tavrolin
