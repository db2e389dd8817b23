// SPDX-License-Identifier: GPL-3.0-or-later
#include "VesselPicture.h"

#include "KeyLayout.h"
#include "PlotGeometry.h"
#include "model/WorkingArithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace tavrolin {
namespace {

// Room between the strip's right end and the vessel, for the curves' names.
constexpr int kStripGap = 40;
// The rows of words above and below the vessel's walls.
constexpr int kCountsRow = kPlotTop + 4;
constexpr int kWallsTop = kPlotTop + 22;
constexpr int kWallsBottom = kPlotBottom - 24;
constexpr int kHourRow = kPlotBottom - 19;
constexpr int kNarrowest = 30;
// Atoms stay this far inside the walls.
constexpr int kInset = 9;
constexpr int kHydrogen = 3;
constexpr int kIodine = 5;
constexpr int kRing = 10;
// How far apart the counts above the walls stand: "HI 1000" fits.
constexpr int kCountStep = 64;

const FontSpec kVesselFont{"Arial", 9, false, {}};

// The bond's direction for each of 8 turns, in sixteenths of a pixel.
constexpr std::array<std::array<int, 2>, 8> kTurns{
    {{16, 0}, {15, 6}, {11, 11}, {6, 15}, {0, 16}, {-6, 15}, {-11, 11}, {-15, 6}}};

struct Atoms {
    Disc First;  // H in HI
    Disc Second; // I in HI
};

// The atoms' centres: each this many pixels from the molecule's along its bond.
Atoms AtomsOf(const Molecule& molecule, int x, int y) {
    const auto& turn = kTurns.at(molecule.Turn);
    const auto at = [&](int pixels, int radius) {
        return Disc{x + (turn[0] * pixels) / 16, y + (turn[1] * pixels) / 16, radius};
    };
    switch (molecule.Kind) {
    case Gas::H2:
        return {at(-2, kHydrogen), at(2, kHydrogen)};
    case Gas::I2:
        return {at(-4, kIodine), at(4, kIodine)};
    case Gas::HI:
        break;
    }
    return {at(-4, kHydrogen), at(3, kIodine)};
}

double Luminance(Rgb color) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return (0.2126 * linear(color.Red)) + (0.7152 * linear(color.Green)) +
           (0.0722 * linear(color.Blue));
}

// Below 2 : 1 against the background (WCAG's contrast ratio).
bool Faint(Rgb color, Rgb background) {
    const double a = Luminance(color);
    const double b = Luminance(background);
    return (std::max(a, b) + 0.05) < 2 * (std::min(a, b) + 0.05);
}

std::int32_t Across(std::int32_t units, std::int32_t from, std::int32_t span) {
    return from + kInset +
           static_cast<std::int32_t>((std::int64_t{units} * (span - (2 * kInset))) / kVesselUnits);
}

int WallsWidth(const VesselView& vessel) {
    const Working share = Divide(vessel.Molecules.Volume(), vessel.MostVolume);
    return std::max(kNarrowest, Round(FromInteger(vessel.Width) * share));
}

// Texts in their colours, the first at (x, y), each next one step further.
// No place hangs on a measured width, so front-ends whose fonts differ by a
// pixel put them alike.
void WriteTexts(Canvas& canvas, int x, int y, int dx, int dy,
                const std::vector<std::pair<std::string, Rgb>>& texts) {
    for (const auto& [text, color] : texts) {
        FontSpec font = kVesselFont;
        font.Color = color;
        canvas.SetFont(font);
        canvas.TextOut(x, y, text);
        x += dx;
        y += dy;
    }
}

} // namespace

int StripOuterWidth(int outerWidth) {
    return kPlotLeft + ((PlotWidthFor(outerWidth) * 2) / 5) + kPlotRightMargin;
}

int TimeAxisWidth(PlotView view, int outerWidth) {
    return PlotWidthFor(view == PlotView::Molecules ? StripOuterWidth(outerWidth) : outerWidth);
}

void PlaceVessel(VesselView& vessel, int outerWidth, const std::vector<Working>& volumes) {
    vessel.Left = kPlotLeft + PlotWidthFor(StripOuterWidth(outerWidth)) + kStripGap;
    vessel.Top = kWallsTop;
    vessel.Width = std::max(kNarrowest, (outerWidth - kPlotRightMargin) - vessel.Left);
    vessel.Height = kWallsBottom - kWallsTop;
    vessel.MostVolume =
        volumes.empty() ? Exact(1.0L) : *std::max_element(volumes.begin(), volumes.end());
}

void DrawVessel(Canvas& canvas, const VesselView& vessel, const FrameSetting& frame) {
    const PlotColours& colours = frame.Colours;
    const PlotWords& words = frame.Words;
    const Rgb fill = canvas.FillColor();
    const int width = WallsWidth(vessel);
    canvas.SetFillColor(colours.Background);
    // Down to the third line of words below, where they need three.
    canvas.FillRect(vessel.Left - 4, kPlotTop + 1, vessel.Width + 8,
                    (kHourRow + (3 * kRowHeight)) - (kPlotTop + 1));

    std::array<std::vector<Disc>, 7> layers; // rings, their insides, outlines, H2, I2, HI, labels
    // An outline in the text colour only where a gas's colour stands out
    // too little from the background (the design's white H2 on silver):
    // every outline is a disc more to fill.
    const std::array<bool, 3> outlined{Faint(colours.H2, colours.Background),
                                       Faint(colours.I2, colours.Background),
                                       Faint(colours.HI, colours.Background)};
    for (const Molecule& molecule : vessel.Molecules.Molecules()) {
        const int x = Across(molecule.X, vessel.Left, width);
        const int y = Across(molecule.Y, vessel.Top, vessel.Height);
        const auto [first, second] = AtomsOf(molecule, x, y);
        if (molecule.Age >= 0) {
            layers[0].push_back({x, y, kRing});
            layers[1].push_back({x, y, kRing - 2});
        }
        for (const Disc& atom : {first, second}) {
            if (outlined.at(static_cast<std::size_t>(molecule.Kind))) {
                layers[2].push_back({atom.X, atom.Y, atom.Radius + 1});
            }
            layers[3 + static_cast<std::size_t>(molecule.Kind)].push_back(atom);
        }
        if (molecule.Labelled >= 1) {
            layers[6].push_back({second.X, second.Y, 2});
        }
        if (molecule.Labelled == 2) {
            layers[6].push_back({first.X, first.Y, 2});
        }
    }
    const std::array<Rgb, 7> inks{colours.Text, colours.Background, colours.Text, colours.H2,
                                  colours.I2,   colours.HI,         kWhite};
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        if (!layers.at(layer).empty()) {
            canvas.SetFillColor(inks.at(layer));
            canvas.FillDiscs(layers.at(layer));
        }
    }

    // The walls, over the molecules' edges.
    canvas.SetPenColor(colours.Text);
    canvas.SetPenWidth(2);
    canvas.SetPenStyle(PenStyle::Solid);
    canvas.MoveTo(vessel.Left, vessel.Top);
    canvas.LineTo(vessel.Left + width, vessel.Top);
    canvas.LineTo(vessel.Left + width, vessel.Top + vessel.Height);
    canvas.LineTo(vessel.Left, vessel.Top + vessel.Height);
    canvas.LineTo(vessel.Left, vessel.Top);

    canvas.SetFillColor(colours.Background);
    const Vessel& molecules = vessel.Molecules;
    const auto count = [&](Gas gas) { return std::to_string(molecules.Count(gas)); };
    WriteTexts(canvas, vessel.Left, kCountsRow, kCountStep, 0,
               {{"H2 " + count(Gas::H2), colours.H2},
                {"I2 " + count(Gas::I2), colours.I2},
                {"HI " + count(Gas::HI), colours.HI}});
    const VesselEvents hour = molecules.LastHour();
    std::vector<std::pair<std::string, Rgb>> below{
        {FillPhrase(words.LastHour, {{"forward", std::to_string(hour.Forward)},
                                     {"reverse", std::to_string(hour.Reverse)}}),
         colours.Text},
        {FillPhrase(words.PerMolar, {{"count", molecules.Scale().Text(frame.DecimalSeparator)}}),
         colours.Text}};
    if (const int labelled = molecules.LabelledAtoms(); labelled > 0) {
        below.emplace_back(
            FillPhrase(words.LabelledInHI, {{"hi", std::to_string(molecules.LabelledInHI())},
                                            {"all", std::to_string(labelled)}}),
            colours.Text);
    }
    WriteTexts(canvas, vessel.Left, kHourRow, 0, kRowHeight, below);
    canvas.SetFillColor(fill);
}

} // namespace tavrolin
