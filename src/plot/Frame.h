// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"
#include "PlotColours.h"
#include "PlotGeometry.h"
#include "PlotState.h"
#include "PlotWords.h"
#include "ViewScales.h"

#include <functional>
#include <string>

namespace tavrolin {

// What DrawFrame needs of the graph window besides its two canvases.
struct FrameSetting {
    int OuterWidth = 640;          // W: the window's width, frame included
    Rgb ButtonFace{240, 240, 240}; // the system's button-face colour
    std::string DecimalSeparator = ".";
    PlotWords Words;
    const Bitmap* AxisTitle = nullptr; // "Concentration (M)", bottom to top, white drops out
    PlotColours Colours = kDesignColours;
    std::function<void()> ProcessMessages = [] {};
    // The rates or Q view's axis: its labels and title replace the
    // concentrations'; its title's picture is TitleFor(title, height), a
    // picture like AxisTitle's, of the given height in plot pixels.
    const ViewAxis* Axis = nullptr;
    std::function<const Bitmap*(const std::string& title, int height)> TitleFor;
    // How wide a text is in a font, in plot pixels, where the front-end can
    // measure it: a translation's longer words then move the K/Q line and
    // the legend out of the way. Without it, every text stands at the
    // design's place; English fits there.
    std::function<int(const std::string& text, const FontSpec& font)> TextWidth;
};

// A text's width where the frame measures it, else about six pixels a
// character.
int MeasuredWidth(const FrameSetting& frame, const std::string& text, const FontSpec& font);

// The font of the time axis's title and hour labels.
inline const FontSpec kAxisFont{"Arial", 9, false, {}};

// The 2 of 2 HI in the header, a space left of HI in its colour and font.
// The rate arrows' erased band reaches it, so they draw it again; the
// canvas keeps its font.
void DrawHICoefficient(Canvas& canvas, const PlotColours& colours);

// Draws the empty plot identically on the window canvas and on the copy:
// axes, dotted grid, concentration and hour labels, axis titles and the
// balanced species header; the time axis spans PlotState's Runs times twenty hours.
// Writes PlotWidth and PlotHeight; leaves both canvases with a dotted pen of
// the grid colour as wide as the curves, Arial bold 10 point in the text
// colour, and the button-face fill colour.
void DrawFrame(Canvas& window, Canvas& copy, const FrameSetting& setting, TPlotState& plot);

} // namespace tavrolin
