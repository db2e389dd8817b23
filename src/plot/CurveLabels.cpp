// SPDX-License-Identifier: GPL-3.0-or-later
#include "CurveLabels.h"

#include <algorithm>

namespace tavrolin {

std::array<CurveLabel, 3> CurveLabels(const TPlotState& plot, const PlotColours& colours) {
    constexpr std::int32_t kGap = 3;
    std::array<CurveLabel, 3> labels = {
        CurveLabel{"H2", plot.LastH2X + kGap, plot.LastH2Y - kCurveLabelHeight / 2, colours.H2},
        CurveLabel{"I2", plot.LastI2X + kGap, plot.LastI2Y - kCurveLabelHeight / 2, colours.I2},
        CurveLabel{"HI", plot.LastHIX + kGap, plot.LastHIY - kCurveLabelHeight / 2, colours.HI}};
    // Top to bottom, in the order H2, I2, HI where curves end together.
    std::stable_sort(labels.begin(), labels.end(),
                     [](const CurveLabel& a, const CurveLabel& b) { return a.Y < b.Y; });
    for (std::size_t i = 1; i < labels.size(); ++i) {
        labels.at(i).Y = std::max(labels.at(i).Y, labels.at(i - 1).Y + kCurveLabelHeight);
    }
    return labels;
}

void DrawCurveLabels(Canvas& window, Canvas& copy, const TPlotState& plot,
                     const PlotColours& colours) {
    if (!colours.StyledCurves ||
        (plot.View != PlotView::Concentrations && plot.View != PlotView::Molecules)) {
        return;
    }
    for (const CurveLabel& label : CurveLabels(plot, colours)) {
        for (Canvas* c : {&window, &copy}) {
            c->SetFont({"Arial", 8, true, label.Color});
            c->TextOut(label.X, label.Y, label.Formula);
        }
    }
}

} // namespace tavrolin
