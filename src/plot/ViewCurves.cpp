// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewCurves.h"

#include "Animation.h"
#include "PlotGeometry.h"
#include "model/Equilibrium.h"
#include "model/Experiment.h"
#include "model/Log10.h"

namespace tavrolin {
namespace {

// Dashes and gaps of the reverse rate, in plot pixels along the time axis.
constexpr std::int32_t kDash = 6;

// These fonts both measure and draw the legend, so the widths found match the text drawn. Their
// colour is filled in at drawing, from the plot's colours.
const FontSpec kKeyFont{"Arial", 9, false, {}};
const FontSpec kNoteFont{"Arial", 8, false, {}};

// Splits the axis into blocks of six pixels from the plot's left: offsets 0 to 5 are dash, 6 to 11
// gap, 12 to 17 dash. Going by x and not by step keeps the pattern the same however many steps
// share a pixel.
bool InDash(std::int32_t x) {
    return ((x - kPlotLeft) / kDash) % 2 == 0;
}

// The legend's left edge: far enough left of the plot's right end for its
// longest line, never left of the axis.
std::int32_t KeyLeft(const TPlotState& plot) {
    // A width of 600 puts the legend 330 pixels right of the axis; below 280 the 10-pixel minimum
    // takes over.
    return std::max(kPlotLeft + 10, kPlotLeft + plot.PlotWidth - 270);
}

void KeyLine(Canvas& c, std::int32_t left, std::int32_t y, const std::string& text, Rgb color,
             int width, bool dashed, const PlotColours& colours) {
    c.SetPenColor(color);
    c.SetPenWidth(width);
    c.SetPenStyle(PenStyle::Solid);
    // A solid sample is one stroke of 24 pixels. A dashed one is two strokes, at offsets 0 to 6
    // and 12 to 18, made by hand with a solid pen to match the dashes of the curve.
    for (std::int32_t x = left; x < left + 24; x += dashed ? 2 * kDash : 24) {
        c.MoveTo(x, y + 6);
        c.LineTo(x + (dashed ? kDash : 24), y + 6);
    }
    FontSpec font = kKeyFont;
    font.Color = colours.Text;
    c.SetFont(font);
    c.TextOut(left + 30, y, text);
}

} // namespace

void PlotViewStep(Canvas& window, Canvas& copy, const TReactionState& reaction, TPlotState& plot,
                  const PlotColours& colours) {
    if (plot.View == PlotView::Concentrations) {
        PlotStep(window, copy, reaction, plot, colours);
        return;
    }
    const std::int32_t x = PlotX(reaction.ElapsedSeconds, plot.PlotWidth, plot.Runs);
    // The results are unused: the calls matter only for the error they raise when a point leaves
    // the pixel range, which ViewY, holding values to the plot's edges, would hide. They come
    // before any drawing, so such a step changes neither curves nor pens.
    PlotY(reaction.ConcH2, plot);
    PlotY(reaction.ConcI2, plot);
    PlotY(reaction.ConcHI, plot);
    const bool first = plot.FirstPoint;
    ViewPens& pens = plot.Pens;
    const int width = colours.CurveWidth;
    if (plot.View == PlotView::Rates) {
        const std::int32_t yF =
            ViewY(LoadSixByteReal(reaction.RateForward), plot.Scale, plot.PlotHeight);
        const std::int32_t yR =
            ViewY(LoadSixByteReal(reaction.RateReverse), plot.Scale, plot.PlotHeight);
        ExtendCurve(window, copy, {pens.ForwardX, pens.ForwardY}, x, yF, first, true, colours.I2,
                    width);
        // InDash looks at the new point's x, so each piece is wholly dash or wholly gap. Drawn
        // after the forward rate to lie on top of it.
        ExtendCurve(window, copy, {pens.ReverseX, pens.ReverseY}, x, yR, first, InDash(x),
                    colours.HI, width);
    } else {
        const auto q = ReactionQuotient(reaction);
        if (q) {
            const std::int32_t y = ViewY(Log10(*q), plot.Scale, plot.PlotHeight);
            ExtendCurve(window, copy, {pens.QX, pens.QY}, x, y, !pens.QDrawing, true, colours.I2,
                        width);
        }
        // Q has its own flag in place of FirstPoint: after a step without Q, the next defined one
        // starts a new piece and no line crosses the gap.
        pens.QDrawing = q.has_value();
    }
    plot.FirstPoint = false;
}

// Places K with plot.Scale, as the Q curve is placed, so plot.Scale must already hold this axis's
// scale. starts and axis.LogK are matched by run index.
void DrawViewKey(Canvas& window, Canvas& copy, const ViewAxis& axis,
                 const std::vector<TReactionState>& starts, const TPlotState& plot,
                 const PlotColours& colours, const FrameSetting& frame) {
    const PlotWords& words = frame.Words;
    std::int32_t left = KeyLeft(plot);
    if (frame.TextWidth) {
        // The key's lines start 30 right of its left edge, the note at it.
        const bool rates = plot.View != PlotView::Quotient;
        int widest = 30 + (rates ? std::max(frame.TextWidth(words.ForwardRate, kKeyFont),
                                            frame.TextWidth(words.ReverseRate, kKeyFont))
                                 : frame.TextWidth("Q", kKeyFont));
        if (!rates && axis.QUndefinedAtStart) {
            widest = std::max(widest, frame.TextWidth(words.QUndefinedNote, kNoteFont));
        }
        const std::int32_t end = kPlotLeft + plot.PlotWidth;
        // Moves the legend only when its text would pass the plot's right end. At a width of 600
        // there are 270 pixels to the right of left, so a line of 300 moves it 30 further left,
        // though not beyond x = 90.
        if (left + widest > end) {
            left = std::max(90, end - widest);
        }
    }
    if (plot.View == PlotView::Quotient) {
        // K of each run, from its start to the next run's.
        bool drawing = false;
        std::int32_t lastY = 0;
        for (std::size_t run = 0; run < starts.size() && run < axis.LogK.size(); ++run) {
            // A run without K gets no line, and clearing the flag keeps the next run from being
            // joined to the K before the gap.
            if (!axis.LogK[run]) {
                drawing = false;
                continue;
            }
            const std::int32_t from = PlotX(starts[run].ElapsedSeconds, plot.PlotWidth, plot.Runs);
            const std::int32_t to =
                PlotX(starts[run].ElapsedSeconds + kRunSteps * 60, plot.PlotWidth, plot.Runs);
            const std::int32_t y = ViewY(*axis.LogK[run], plot.Scale, plot.PlotHeight);
            OnBoth(window, copy, [&](Canvas& c) {
                c.SetPenColor(colours.Text);
                c.SetPenWidth(1);
                c.SetPenStyle(PenStyle::Solid);
                // Joined to the run before: a vertical stroke at the boundary from the old K to
                // the new one, of no height where K is unchanged.
                if (drawing) {
                    c.MoveTo(from, lastY);
                    c.LineTo(from, y);
                } else {
                    c.MoveTo(from, y);
                }
                c.LineTo(to, y);
                // Named where the curves end, clear of the line.
                c.SetFont({"Arial", 9, false, colours.Text});
                c.TextOut(to - 12, y - 16, "K");
            });
            // Set after both canvases are drawn. Inside the drawing function, the first canvas
            // would change what the second one draws.
            drawing = true;
            lastY = y;
        }
        OnBoth(window, copy, [&](Canvas& c) {
            KeyLine(c, left, 60, "Q", colours.I2, colours.CurveWidth, false, colours);
            KeyLine(c, left, 74, "K", colours.Text, 1, false, colours);
            if (axis.QUndefinedAtStart) {
                FontSpec font = kNoteFont;
                font.Color = colours.Text;
                c.SetFont(font);
                c.TextOut(left, 90, words.QUndefinedNote);
            }
        });
    } else {
        OnBoth(window, copy, [&](Canvas& c) {
            KeyLine(c, left, 60, words.ForwardRate, colours.I2, colours.CurveWidth, false, colours);
            KeyLine(c, left, 74, words.ReverseRate, colours.HI, colours.CurveWidth, true, colours);
        });
    }
    // The samples and the K line have changed the pen on both canvases, so this comes after all of
    // them.
    LeaveCurvePen(window, copy, colours);
}

} // namespace tavrolin
