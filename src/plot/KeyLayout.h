// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace tavrolin {

// Where a view's legend and the change markers' labels stand at the top of
// the plot, so that no label crosses a marker, another label or the legend,
// and no marker crosses the legend.
struct KeyLayout {
    std::int32_t LegendLeft = 0;
    std::int32_t LegendTop = 60;
    int LegendWidth = 0;
    // Where no gap between markers holds the legend, the markers it stands
    // on pass behind it: their lines leave out its rows.
    [[nodiscard]] bool Hides(std::int32_t markerX) const {
        return LegendWidth > 0 && markerX >= LegendLeft - 2 &&
               markerX <= LegendLeft + LegendWidth + 2;
    }
    struct Place {
        std::int32_t X = 0;
        std::int32_t Y = 0;
    };
    std::vector<Place> Labels; // one per marker, in order
};

// The markers' x and their labels' widths, the legend's width (none where
// the view has no legend) and where it would stand with no markers, and the
// plot's right end. A label stands right of its marker on the first row,
// else left of it, else right of it on a second row (the legend then starts
// below that row); the legend moves into the gap between markers nearest to
// where it would stand, or stays there over the markers where none holds it.
KeyLayout LayOutKey(const std::vector<std::int32_t>& markerXs, const std::vector<int>& labelWidths,
                    int legendWidth, std::int32_t preferredLeft, std::int32_t plotRight);

inline constexpr std::int32_t kMarkerLabelRow = 48;
inline constexpr std::int32_t kRowHeight = 14;
// The legend's two rows and a little room around them.
inline constexpr std::int32_t kLegendHeight = 2 * kRowHeight + 4;

} // namespace tavrolin
