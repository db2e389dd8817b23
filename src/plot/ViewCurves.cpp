// SPDX-License-Identifier: GPL-3.0-or-later
#include "ViewCurves.h"

#include "Animation.h"
#include "PlotGeometry.h"
#include "PlotText.h"
#include "model/Equilibrium.h"
#include "model/Experiment.h"
#include "model/LabelShare.h"
#include "model/Log10.h"

namespace tavrolin {
namespace {

// Dashes and gaps of the reverse rate, in plot pixels along the time axis.
constexpr std::int32_t kDash = 6;

const FontSpec kKeyFont{"Arial", 9, false, {}};

// Dashes hang on the pixel alone, with no state kept between steps: counted from kPlotLeft, pixels
// 0 to 5 are drawn, 6 to 11 are a gap, and 12 starts the next dash. Curves dashed this way
// therefore break at the same places.
bool InDash(std::int32_t x) {
    return ((x - kPlotLeft) / kDash) % 2 == 0;
}

// Q of 0 at the bottom edge, infinity at the top.
std::int32_t QuotientY(const Quotient& q, const TPlotState& plot) {
    switch (q.Kind) {
    case QuotientKind::Zero:
        return kPlotBottom;
    case QuotientKind::Infinite:
        return kPlotBottom - plot.PlotHeight;
    // Undefined stands here only to complete the switch: both callers sort it out before they ask
    // for a height, as its value has no place on the scale.
    case QuotientKind::Finite:
    case QuotientKind::Undefined:
        break;
    }
    return ViewY(q.Value, plot.Scale, plot.PlotHeight);
}

// The legend's left edge: far enough left of the plot's right end for its
// longest line, never left of the axis.
std::int32_t KeyLeft(const TPlotState& plot) {
    // A plot 600 wide puts the legend at kPlotLeft + 330; below a width of 280 the floor of
    // kPlotLeft + 10 takes over.
    return std::max(kPlotLeft + 10, kPlotLeft + plot.PlotWidth - 270);
}

// One legend line: a sample 24 pixels long, then the words 30 right of left. LegendWidth adds the
// same 30, so the two must change together.
void KeyLine(Canvas& c, std::int32_t left, std::int32_t y, const std::string& text, Rgb color,
             int width, bool dashed, const PlotColours& colours) {
    c.SetPenColor(color);
    c.SetPenWidth(width);
    c.SetPenStyle(PenStyle::Solid);
    // A solid sample takes one pass of 24 pixels; a dashed one takes two, drawing 0 to 6 and 12 to
    // 18. The dashes count from the sample's own left edge, not from the axis as InDash does, so
    // the sample looks the same wherever the legend stands.
    for (std::int32_t x = left; x < left + 24; x += dashed ? 2 * kDash : 24) {
        c.MoveTo(x, y + 6);
        c.LineTo(x + (dashed ? kDash : 24), y + 6);
    }
    FontSpec font = kKeyFont;
    font.Color = colours.Text;
    c.SetFont(font);
    c.TextOut(left + 30, y, text);
}

// K of each run, from its start to the next run's, named with its value
// where the curves end and wherever a change of temperature changes it.
void DrawKLines(Canvas& window, Canvas& copy, const ViewAxis& axis,
                const std::vector<TReactionState>& starts, const TPlotState& plot,
                const PlotColours& colours, std::string_view separator) {
    // True while the run before had a K line, whose height is then in lastY; the next line is
    // joined to it by an upright.
    bool drawing = false;
    std::int32_t lastY = 0;
    for (std::size_t run = 0; run < starts.size() && run < axis.K.size(); ++run) {
        // A run without a positive K leaves a gap, and the run after it starts a fresh line
        // instead of rising from an old height.
        if (!axis.K[run]) {
            drawing = false;
            continue;
        }
        const std::int32_t from = PlotX(starts[run].ElapsedSeconds, plot.PlotWidth, plot.Runs);
        const std::int32_t to =
            PlotX(starts[run].ElapsedSeconds + kRunSteps * 60, plot.PlotWidth, plot.Runs);
        const std::int32_t y = ViewY(*axis.K[run], plot.Scale, plot.PlotHeight);
        // Only the last of several runs with equal K is named: for 50, 50, 30 the names stand at
        // the second and third runs. A following run without K counts as a change too, since an
        // empty optional differs from a filled one.
        const bool changes =
            run + 1 == starts.size() || run + 1 >= axis.K.size() || axis.K[run + 1] != axis.K[run];
        const std::string name = "K = " + SignificantText(*axis.K[run], 3, separator);
        OnBoth(window, copy, [&](Canvas& c) {
            c.SetPenColor(colours.Text);
            c.SetPenWidth(1);
            c.SetPenStyle(PenStyle::Solid);
            if (drawing) {
                c.MoveTo(from, lastY);
                c.LineTo(from, y);
            } else {
                c.MoveTo(from, y);
            }
            c.LineTo(to, y);
            if (changes) {
                // Above the line, or below it where the line is near the top.
                c.SetFont({"Arial", 9, false, colours.Text});
                c.TextOut(to - 50, y < kPlotTop + 30 ? y + 4 : y - 16, name);
            }
        });
        // Set only after both canvases are drawn: the lambda reads drawing and lastY by reference,
        // and changing them inside would give the second canvas a different line.
        drawing = true;
        lastY = y;
    }
}

} // namespace

void DrawEdgeMarks(Canvas& window, Canvas& copy, const std::vector<TReactionState>& starts,
                   const TPlotState& plot, const PlotColours& colours) {
    for (const TReactionState& start : starts) {
        const QuotientKind kind = QuotientOf(start).Kind;
        // A finite start needs no mark, and an undefined one has no edge to put it at.
        if (kind != QuotientKind::Zero && kind != QuotientKind::Infinite) {
            continue;
        }
        const std::int32_t x = PlotX(start.ElapsedSeconds, plot.PlotWidth, plot.Runs);
        const bool zero = kind == QuotientKind::Zero;
        OnBoth(window, copy, [&](Canvas& c) {
            c.SetFont({"Arial", 9, true, colours.I2});
            c.TextOut(x + 4, zero ? kPlotBottom - 16 : kPlotTop + 40,
                      zero ? "Q = 0" : "Q = \u221E");
        });
    }
}

// The labelled share in HI and, dashed and thin, the share full mixing
// gives; from the state the label left on, a new stretch after a time
// without a label.
void ExtendLabelCurves(Canvas& window, Canvas& copy, const TReactionState& reaction, std::int32_t x,
                       TPlotState& plot, const PlotColours& colours) {
    ViewPens& pens = plot.Pens;
    const std::optional<Working> share = LabelledShareInHI(reaction);
    const std::optional<Working> mixed = MixedShareInHI(reaction);
    // Both curves stop together if either share is missing. Clearing the flag makes the next
    // labelled state start a new stretch, so no line bridges the time without a label.
    if (!share || !mixed) {
        pens.LabelDrawing = false;
        return;
    }
    // Read once for both curves, and the flag is set only after both are extended, so they start
    // and break at the same state.
    const bool first = !pens.LabelDrawing;
    // The line of full mixing first: the share, drawn over it, runs on it
    // where the label has spread.
    ExtendCurve(window, copy, {pens.MixedX, pens.MixedY}, x,
                ViewY(*mixed, plot.Scale, plot.PlotHeight), first, InDash(x), colours.Text, 1);
    // ViewY holds a share beyond the scale at the edge, so the dashes tell such a point from one
    // that truly lies there.
    ExtendCurve(window, copy, {pens.LabelX, pens.LabelY}, x,
                ViewY(*share, plot.Scale, plot.PlotHeight), first,
                !OffScale(*share, plot.Scale) || InDash(x), colours.HI, colours.CurveWidth);
    pens.LabelDrawing = true;
}

void PlotViewStep(Canvas& window, Canvas& copy, const TReactionState& reaction, TPlotState& plot,
                  const PlotColours& colours) {
    // The molecules view shows the same three concentration curves in its strip, so both views
    // share PlotStep. The vessel is only moved on by one step here, not drawn.
    if (plot.View == PlotView::Concentrations || plot.View == PlotView::Molecules) {
        PlotStep(window, copy, reaction, plot, colours);
        if (plot.View == PlotView::Molecules) {
            plot.Vessel.Molecules.Step(reaction, plot.Vessel.Still);
        }
        return;
    }
    const std::int32_t x = PlotX(reaction.ElapsedSeconds, plot.PlotWidth, plot.Runs);
    // The results are dropped; the calls stay for the range check on the concentrations. Without
    // them a run could go on in these views past the step where it ends in the concentrations
    // view.
    PlotY(reaction.ConcH2, plot);
    PlotY(reaction.ConcI2, plot);
    PlotY(reaction.ConcHI, plot);
    // Only the rates use this flag below; the label and Q curves can break in mid-run and keep
    // flags of their own in Pens.
    const bool first = plot.FirstPoint;
    ViewPens& pens = plot.Pens;
    const int width = colours.CurveWidth;
    if (plot.View == PlotView::Rates) {
        const Working forward = LoadSixByteReal(reaction.RateForward);
        const Working reverse = LoadSixByteReal(reaction.RateReverse);
        // Off the scale, the forward rate runs dashed along the edge.
        ExtendCurve(window, copy, {pens.ForwardX, pens.ForwardY}, x,
                    ViewY(forward, plot.Scale, plot.PlotHeight), first,
                    !OffScale(forward, plot.Scale) || InDash(x), colours.I2, width);
        // Drawn after the forward rate and dashed on and off the scale, so the solid curve shows
        // through its gaps where the two meet.
        ExtendCurve(window, copy, {pens.ReverseX, pens.ReverseY}, x,
                    ViewY(reverse, plot.Scale, plot.PlotHeight), first, InDash(x), colours.HI,
                    width);
    } else if (plot.View == PlotView::Label) {
        ExtendLabelCurves(window, copy, reaction, x, plot, colours);
    } else {
        const Quotient q = QuotientOf(reaction);
        if (q.Kind != QuotientKind::Undefined) {
            // Q of 0 or infinity belongs on its edge and is drawn solid there; a finite Q beyond
            // the scale is merely held at the edge and runs dashed.
            ExtendCurve(window, copy, {pens.QX, pens.QY}, x, QuotientY(q, plot), !pens.QDrawing,
                        q.Kind != QuotientKind::Finite || !OffScale(q.Value, plot.Scale) ||
                            InDash(x),
                        colours.I2, width);
        }
        // An undefined Q lifts the pen, and the next defined one starts a new stretch without a
        // line across the gap.
        pens.QDrawing = q.Kind != QuotientKind::Undefined;
    }
    plot.FirstPoint = false;
}

void PlotViewStart(Canvas& window, Canvas& copy, const TReactionState& start, TPlotState& plot,
                   const PlotColours& colours) {
    // The label curves take a point at the start itself, so this has to run before the run's first
    // PlotViewStep for the line to begin there.
    if (plot.View == PlotView::Label) {
        ExtendLabelCurves(window, copy, start,
                          PlotX(start.ElapsedSeconds, plot.PlotWidth, plot.Runs), plot, colours);
        return;
    }
    const Quotient q = QuotientOf(start);
    // A finite Q at the start adds no point: the curve goes on with the run's first step. The
    // rates view draws nothing here either.
    if (plot.View != PlotView::Quotient ||
        (q.Kind != QuotientKind::Zero && q.Kind != QuotientKind::Infinite)) {
        return;
    }
    ViewPens& pens = plot.Pens;
    // If the run before left Q drawing, this joins its last point to the edge at the new start;
    // otherwise the curve begins at the edge.
    ExtendCurve(window, copy, {pens.QX, pens.QY},
                PlotX(start.ElapsedSeconds, plot.PlotWidth, plot.Runs), QuotientY(q, plot),
                !pens.QDrawing, true, colours.I2, colours.CurveWidth);
    pens.QDrawing = true;
}

int LegendWidth(const TPlotState& plot, const FrameSetting& frame) {
    // The key's lines start 30 right of its left edge.
    const PlotWords& words = frame.Words;
    if (plot.View == PlotView::Concentrations || plot.View == PlotView::Molecules) {
        return 0;
    }
    if (plot.View == PlotView::Quotient) {
        return 30 + MeasuredWidth(frame, "Q", kKeyFont);
    }
    if (plot.View == PlotView::Label) {
        return 30 + std::max(MeasuredWidth(frame, words.LabelKey, kKeyFont),
                             MeasuredWidth(frame, words.MixingKey, kKeyFont));
    }
    return 30 + std::max(MeasuredWidth(frame, words.ForwardRate, kKeyFont),
                         MeasuredWidth(frame, words.ReverseRate, kKeyFont));
}

std::int32_t LegendLeft(const TPlotState& plot, const FrameSetting& frame) {
    std::int32_t left = KeyLeft(plot);
    // Without a way to measure words the legend stays at KeyLeft's fixed place.
    if (frame.TextWidth) {
        const int widest = LegendWidth(plot, frame);
        const std::int32_t end = kPlotLeft + plot.PlotWidth;
        // In a plot 600 wide, KeyLeft gives kPlotLeft + 330. A legend 200 wide fits and stays; one
        // 300 wide would end 30 past the plot and moves to kPlotLeft + 300. The floor of 90 wins
        // over the fit, so a very long line may still run past the right end.
        if (left + widest > end) {
            left = std::max(90, end - widest);
        }
    }
    return left;
}

void DrawViewKey(Canvas& window, Canvas& copy, const ViewAxis& axis,
                 const std::vector<TReactionState>& starts, const TPlotState& plot,
                 const PlotColours& colours, const FrameSetting& frame, const KeyLayout& layout) {
    const PlotWords& words = frame.Words;
    const std::int32_t left = layout.LegendLeft;
    const std::int32_t top = layout.LegendTop;
    if (plot.View == PlotView::Quotient) {
        // The K lines use the scale in plot, the same one the Q curve is drawn on, so the curve
        // meets its line where Q equals K.
        DrawKLines(window, copy, axis, starts, plot, colours, frame.DecimalSeparator);
        DrawEdgeMarks(window, copy, starts, plot, colours);
        OnBoth(window, copy, [&](Canvas& c) {
            KeyLine(c, left, top, "Q", colours.I2, colours.CurveWidth, false, colours);
            KeyLine(c, left, top + kRowHeight, "K", colours.Text, 1, false, colours);
        });
    } else if (plot.View == PlotView::Label) {
        OnBoth(window, copy, [&](Canvas& c) {
            KeyLine(c, left, top, words.LabelKey, colours.HI, colours.CurveWidth, false, colours);
            KeyLine(c, left, top + kRowHeight, words.MixingKey, colours.Text, 1, true, colours);
        });
    } else {
        // Every view but Quotient and Label ends up here and gets the rates' two lines. Solid and
        // dashed samples match how PlotViewStep draws the two rates on the scale.
        OnBoth(window, copy, [&](Canvas& c) {
            KeyLine(c, left, top, words.ForwardRate, colours.I2, colours.CurveWidth, false,
                    colours);
            KeyLine(c, left, top + kRowHeight, words.ReverseRate, colours.HI, colours.CurveWidth,
                    true, colours);
        });
    }
    // The legend and K lines leave their own pen colour and width on both canvases, so the curves'
    // pen is put back last, whichever branch ran.
    LeaveCurvePen(window, copy, colours);
}

} // namespace tavrolin
