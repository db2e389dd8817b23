// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Experiment.h"
#include "plot/PlotColours.h"
#include "plot/PlotView.h"

#include <string>
#include <vector>

namespace tavrolin {

enum class PictureOutcome {
    Finished,     // the plot with its final values, as the window ends a run
    PlotOverflow, // the plot as far as it got when a point left the pixel range
    WriteFailed,  // the file could not be written; any earlier file is untouched
    BadFileName,  // the name's bytes are not a name this system's encoding can carry
    NotAvailable, // built without Qt
    ModuleBroken, // the picture module is there but cannot be used
};

struct PictureResult {
    PictureOutcome Outcome = PictureOutcome::NotAvailable;
    // For WriteFailed the system's words; for ModuleBroken the module's file
    // and why it cannot be used.
    std::string Reason;
};

struct PictureSetting {
    int Width = 640;    // the window's outer width in the plot's formulas
    double Scale = 1.0; // device pixels per window pixel
    ColourScheme Colours = ColourScheme::Design;
    PlotView View = PlotView::Concentrations;
    // Runs drawn behind for comparison (--compare).
    std::vector<Experiment> Compare;
};

// Runs the graph window's scales, frame and plotting without a window or
// pacing onto a picture Width pixels wide and 453 high, drawn at Scale device
// pixels per window pixel in the chosen colours and view, and saves it as PNG.
// experiment holds the accepted inputs and changes; file is the name's bytes
// as given. The file appears only when complete.
PictureResult WritePlotPicture(const Experiment& experiment, const PictureSetting& setting,
                               const std::string& file);

} // namespace tavrolin
