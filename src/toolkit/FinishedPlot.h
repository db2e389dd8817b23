// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Experiment.h"
#include "plot/KeptRuns.h"
#include "plot/PlotColours.h"
#include "plot/PlotView.h"
#include "plot/PlotWords.h"

#include <QByteArray>
#include <QImage>

namespace tavrolin {

struct FinishedPlot {
    QImage Picture;
    bool Overflowed = false; // a point left the pixel range: the plot as far as it got
};

// The finished plot as the graph window shows it at the end of a run: frame,
// curves, arrows and final values, drawn afresh from the entered values and
// the experiment's changes without a window or pacing. width is the window's
// outer width, as in the plot's formulas; the picture is width x 453 window
// pixels at ratio device pixels each, in the given colours and view. Needs a
// QGuiApplication, for the fonts.
// The runs kept for comparison are drawn behind; with less motion the
// molecules view's molecules stand still between their reactions.
// The graph window and tavrolin-sim both save what this draws.
FinishedPlot DrawFinishedPlot(const Experiment& experiment, int width, double ratio,
                              const PlotColours& colours = kDesignColours,
                              PlotView view = PlotView::Concentrations, const PlotWords& words = {},
                              const std::string& decimalSeparator = {},
                              const std::vector<KeptRun>& kept = {}, bool lessMotion = false);
// The plot of a single run: an experiment without changes.
inline FinishedPlot DrawFinishedPlot(const TReactionState& entered, int width, double ratio,
                                     const PlotColours& colours = kDesignColours) {
    return DrawFinishedPlot(Experiment{entered, {}}, width, ratio, colours);
}

// The picture as a PNG file's bytes, encoded in memory: writing them is left
// to a whole-file write, whose error then tells why a save failed.
QByteArray PngBytes(const QImage& picture);

} // namespace tavrolin
