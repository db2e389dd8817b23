// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <array>
#include <optional>
#include <string_view>

namespace tavrolin {

// The colours of the graph window and its pictures. Each species keeps one
// colour in its header title, curve, arrow shaft and final value.
struct PlotColours {
    Rgb Background; // the window, the text boxes and the arrow band
    Rgb Text;       // axes, ticks, labels and titles
    Rgb Grid;       // the dotted grid
    Rgb Hint;       // the pause hint
    Rgb H2;
    Rgb I2;
    Rgb HI;
    int CurveWidth = 2; // in plot pixels
    // The three curves differ by more than colour: I2 dashed, HI dotted, and
    // each named at its end.
    bool StyledCurves = false;

    friend bool operator==(const PlotColours&, const PlotColours&) = default;
};

// The design's own colours: white, purple and teal on silver.
inline constexpr PlotColours kDesignColours{
    .Background = kSilver,
    .Text = kBlack,
    .Grid = kGrey,
    .Hint = kGrey,
    .H2 = kWhite,
    .I2 = kPurple,
    .HI = kTeal,
    .CurveWidth = 2,
};

// For a projector: dark colours on white, every text and curve at least
// 4.5 : 1 against the background (WCAG 2), the three species apart for
// red-green colour-vision deficiencies too, thicker curves, told apart by
// their line styles and labels as well.
inline constexpr PlotColours kProjectorColours{
    .Background = kWhite,
    .Text = kBlack,
    .Grid = {153, 153, 153},
    .Hint = {89, 89, 89}, // 7.0 : 1
    .H2 = {160, 80, 0},   // brown, 5.8 : 1
    .I2 = {106, 27, 154}, // violet, 9.4 : 1
    .HI = {0, 105, 92},   // dark teal, 6.6 : 1
    .CurveWidth = 3,
    .StyledCurves = true,
};

// A surface starts in the scheme's background and text colours: what it
// clears to and writes with before the frame sets its own.
inline void StartInColours(Canvas& canvas, const PlotColours& colours) {
    canvas.SetFillColor(colours.Background);
    FontSpec font = canvas.Font();
    font.Color = colours.Text;
    canvas.SetFont(font);
}

enum class ColourScheme { Design, Projector };

inline constexpr std::array<ColourScheme, 2> kColourSchemes{ColourScheme::Design,
                                                            ColourScheme::Projector};

constexpr const PlotColours& ColoursOf(ColourScheme scheme) {
    return scheme == ColourScheme::Projector ? kProjectorColours : kDesignColours;
}

// The scheme's name in the user's settings, the companion's options and the
// page's links.
constexpr std::string_view SchemeName(ColourScheme scheme) {
    return scheme == ColourScheme::Projector ? "projector" : "design";
}

constexpr std::optional<ColourScheme> SchemeNamed(std::string_view name) {
    for (const ColourScheme scheme : kColourSchemes) {
        if (SchemeName(scheme) == name) {
            return scheme;
        }
    }
    return std::nullopt;
}

} // namespace tavrolin
