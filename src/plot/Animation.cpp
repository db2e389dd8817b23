// SPDX-License-Identifier: GPL-3.0-or-later
#include "Animation.h"

#include "CurveLabels.h"
#include "PlotGeometry.h"
#include "PlotScene.h"
#include "PlotText.h"
#include "RunPacer.h"
#include "Scales.h"
#include "VesselPicture.h"
#include "ViewCurves.h"
#include "model/ArithmeticError.h"
#include "model/Equilibrium.h"
#include "model/WorkingArithmetic.h"

#include <optional>

namespace tavrolin {
namespace {

// 1/60 and 1/1200, each rounded to a 64-bit significand.
constexpr Working kC60 = Exact(0x8.888888888888889p-9L);
constexpr Working kC1200 = Exact(0xD.A740DA740DA740Ep-14L);

constexpr int kLastStep = 1200;

const FontSpec kLineFont{"Arial", 9, false, {}};

// Integer sums wrap at 32 bits, as the pixel arithmetic always has.
std::int32_t Add32(std::int64_t a, std::int64_t b) {
    return static_cast<std::int32_t>(a + b);
}

// Arrow length clamped at 200 (there is no lower bound) and its start, so
// that the arrow is centred on x = 375.
std::pair<std::int32_t, std::int32_t> ArrowSpan(const SixByteReal& rate, const TPlotState& plot) {
    std::int32_t length = Round(LoadSixByteReal(rate) * LoadSixByteReal(plot.ArrowScale));
    if (length > 200) {
        length = 200;
    }
    const std::int32_t start = Round(
        FromInteger(Add32(200, -static_cast<std::int64_t>(length))) * Exact(0.5L) + Exact(275.0L));
    return {start, length};
}

void EraseBand(Canvas& canvas, Rgb background, int width, int y) {
    canvas.SetPenColor(background);
    canvas.SetPenWidth(width);
    canvas.MoveTo(275, y);
    canvas.LineTo(475, y);
}

// Where a styled curve is drawn along x: I2 in dashes of 10 pixels with
// gaps of 7, HI in dots of 2 with gaps of 7 (the wide pen's round ends
// close part of each gap).
bool InStyle(std::int32_t x, std::int32_t on, std::int32_t off) {
    return (x - kPlotLeft) % (on + off) < on;
}

void EndRun(RunHost& host, std::string_view separator, const TReactionState& reaction,
            const TPlotState& plot, const PlotColours& colours, int equilibriumX,
            std::string_view oneSecondSteps) {
    host.HideHint();
    host.ProcessMessages();
    host.ShowCopy();
    host.ShowFinalValues(FinalValueCaption(reaction.ConcHI, separator),
                         FinalValueCaption(reaction.ConcI2, separator),
                         FinalValueCaption(reaction.ConcH2, separator));
    DrawEquilibriumLine(host.WindowCanvas(), host.CopyCanvas(), reaction, separator, colours,
                        equilibriumX, oneSecondSteps);
    DrawCurveLabels(host.WindowCanvas(), host.CopyCanvas(), plot, colours);
}

} // namespace

std::string FinalValueCaption(const SixByteReal& value, std::string_view decimalSeparator) {
    return "[" + FormatFixed3(LoadSixByteReal(value), 5, decimalSeparator) + "]";
}

std::string EquilibriumLine(const TReactionState& reaction, std::string_view decimalSeparator,
                            std::string_view oneSecondSteps) {
    std::string line = TemperatureText(reaction, decimalSeparator) +
                       "   K = " + TwoDecimals(EquilibriumConstant(reaction), decimalSeparator) +
                       "   Q = " + TwoDecimals(QuotientOf(reaction), decimalSeparator);
    if (reaction.Steps == StepLength::One) {
        line += "   ";
        line += oneSecondSteps;
    }
    return line;
}

void DrawEquilibriumLine(Canvas& window, Canvas& copy, const TReactionState& reaction,
                         std::string_view decimalSeparator, const PlotColours& colours, int x,
                         std::string_view oneSecondSteps) {
    const std::string line = EquilibriumLine(reaction, decimalSeparator, oneSecondSteps);
    OnBoth(window, copy, [&](Canvas& c) {
        FontSpec font = kLineFont;
        font.Color = colours.Text;
        c.SetFont(font);
        c.TextOut(x, 430, line);
    });
}

int EquilibriumLineX(const FrameSetting& frame, std::string_view line) {
    if (!frame.TextWidth) {
        return kEquilibriumLineX;
    }
    // Clear right of the time axis's title, and within
    // the window where that leaves room: left of the design's place if needs be.
    const int titleEnd = kTimeTitleLeft + frame.TextWidth(frame.Words.TimeTitle, kAxisFont) + 12;
    const int fits = frame.OuterWidth - 8 - frame.TextWidth(std::string(line), kLineFont);
    return std::max(titleEnd, std::min(kEquilibriumLineX, fits));
}

void ExtendCurve(Canvas& window, Canvas& copy, CurveEnd last, std::int32_t x, std::int32_t y,
                 bool firstPoint, bool draw, Rgb color, int width) {
    if (firstPoint) {
        last.X = x;
        last.Y = y;
    }
    if (draw) {
        OnBoth(window, copy, [&](Canvas& c) {
            c.MoveTo(last.X, last.Y);
            c.SetPenColor(color);
            c.SetPenWidth(width);
            c.LineTo(x, y);
        });
    }
    last.X = x;
    last.Y = y;
}

void LeaveCurvePen(Canvas& window, Canvas& copy, const PlotColours& colours) {
    OnBoth(window, copy, [&](Canvas& c) {
        c.SetPenStyle(PenStyle::Dotted);
        c.SetPenWidth(colours.CurveWidth);
    });
}

std::int32_t PlotX(std::int32_t elapsedSeconds, std::int32_t plotWidth, std::int32_t runs) {
    return Add32(
        kPlotLeft,
        Round(Divide(((FromInteger(elapsedSeconds) * kC60) * FromInteger(plotWidth)) * kC1200,
                     FromInteger(runs))));
}

std::int32_t PlotY(const SixByteReal& concentration, const TPlotState& plot) {
    return Add32(kPlotBottom,
                 -static_cast<std::int64_t>(
                     Round(Divide(LoadSixByteReal(concentration), LoadSixByteReal(plot.YMax)) *
                           FromInteger(plot.PlotHeight))));
}

void PlotStep(Canvas& window, Canvas& copy, const TReactionState& reaction, TPlotState& plot,
              const PlotColours& colours) {
    const int width = colours.CurveWidth;
    const bool first = plot.FirstPoint;
    // Each y is computed just before its curve is drawn, so an error in a
    // later one leaves the earlier strokes of the step in place.
    const std::int32_t x = PlotX(reaction.ElapsedSeconds, plot.PlotWidth, plot.Runs);
    ExtendCurve(window, copy, {plot.LastH2X, plot.LastH2Y}, x, PlotY(reaction.ConcH2, plot), first,
                true, colours.H2, width);

    // Where I2 lies on H2 step after step, its segments alternate with gaps so
    // that the H2 curve shows through.
    const std::int32_t yI = PlotY(reaction.ConcI2, plot);
    const bool drawI2 = !plot.SkipI2;
    plot.SkipI2 = drawI2 && yI == plot.LastH2Y;
    const bool styled = colours.StyledCurves;
    // A run's first step draws the jump of a change whole in every style.
    const bool jump = reaction.ElapsedSeconds % (kLastStep * 60) == 60;
    ExtendCurve(window, copy, {plot.LastI2X, plot.LastI2Y}, x, yI, first,
                drawI2 && (!styled || jump || InStyle(x, 10, 7)), colours.I2, width);

    ExtendCurve(window, copy, {plot.LastHIX, plot.LastHIY}, x, PlotY(reaction.ConcHI, plot), first,
                !styled || jump || InStyle(x, 2, 7), colours.HI, width);
    plot.FirstPoint = false;
}

void DrawRateArrows(Canvas& window, Canvas& copy, const TReactionState& reaction,
                    const TPlotState& plot, const PlotColours& colours) {
    OnBoth(window, copy, [&](Canvas& c) {
        EraseBand(c, colours.Background, 40, 6);
        c.SetPenWidth(2);
        c.SetPenColor(colours.H2);
    });
    // Forward: an H2 and an I2 shaft side by side, head on the right.
    const auto [sf, lf] = ArrowSpan(reaction.RateForward, plot);
    OnBoth(window, copy, [sf = sf, lf = lf, &colours](Canvas& c) {
        c.MoveTo(sf, 10);
        c.LineTo(Add32(Add32(sf, lf), -2), 10);
        c.SetPenWidth(2);
        c.SetPenColor(colours.I2);
        c.MoveTo(sf, 12);
        c.LineTo(Add32(sf, lf), 12);
        c.LineTo(Add32(Add32(sf, lf), -6), 7);
    });
    OnBoth(window, copy, [&](Canvas& c) {
        EraseBand(c, colours.Background, 5, 20);
        c.SetPenWidth(4);
        c.SetPenColor(colours.HI);
    });
    // Reverse: one HI shaft, head on the left.
    const auto [sr, lr] = ArrowSpan(reaction.RateReverse, plot);
    OnBoth(window, copy, [sr = sr, lr = lr](Canvas& c) {
        c.MoveTo(sr, 20);
        c.LineTo(Add32(sr, lr), 20);
        c.SetPenWidth(2);
        c.MoveTo(sr, 20);
        c.LineTo(Add32(sr, 6), 25);
    });
    OnBoth(window, copy, [&](Canvas& c) { DrawHICoefficient(c, colours); });
}

void AnimateReaction(RunHost& host, std::int32_t pumpCount, std::string_view decimalSeparator,
                     TReactionState& reaction, TPlotState& plot, const PlotColours& colours,
                     const PlotScene* scene) {
    try {
        std::int32_t counter = 1;
        int steps = 0;     // plotted in this run
        int attempted = 0; // the plotted ones and a step that failed
        std::optional<TReactionState> arrowsOf;
        std::optional<PlotScene> now;
        if (scene != nullptr) {
            now = *scene;
        }
        std::string separator(decimalSeparator);
        const auto newLanguage = [&] {
            const PlotLanguage* wanted = host.WantedLanguage();
            return wanted != nullptr && (wanted->Words != now->Frame.Words ||
                                         wanted->DecimalSeparator != now->Frame.DecimalSeparator);
        };
        const std::function<void()> followView = [&] {
            while (now && (host.WantedView() != plot.View || newLanguage())) {
                if (const PlotLanguage* wanted = host.WantedLanguage()) {
                    now->Frame.Words = wanted->Words;
                    now->Frame.DecimalSeparator = separator = wanted->DecimalSeparator;
                }
                SwitchView(host, *now, host.WantedView(), plot, steps,
                           arrowsOf ? &*arrowsOf : nullptr);
            }
        };
        RunPacer pacer(host, pumpCount);
        for (;;) {
            ++attempted;
            if (StepReaction(reaction)) {
                PlotViewStep(host.WindowCanvas(), host.CopyCanvas(), reaction, plot, colours);
                ++counter;
                ++steps;
            } else {
                counter = kLastStep + 1;
            }
            if (counter % 10 == 0) {
                DrawRateArrows(host.WindowCanvas(), host.CopyCanvas(), reaction, plot, colours);
                if (scene != nullptr) {
                    arrowsOf = reaction;
                }
                // The vessel too, on the window alone: the copy takes its
                // last picture at the end.
                if (now && plot.View == PlotView::Molecules) {
                    DrawVessel(host.WindowCanvas(), plot.Vessel, now->Frame);
                }
            }
            pacer.AfterStep(attempted, followView);
            if (host.IsCloseRequested() || counter > kLastStep) {
                break;
            }
        }
        if (now && plot.View == PlotView::Quotient) {
            DrawEdgeMarks(host.WindowCanvas(), host.CopyCanvas(), now->Starts, plot, colours);
        }
        if (now && plot.View == PlotView::Molecules) {
            OnBoth(host.WindowCanvas(), host.CopyCanvas(),
                   [&](Canvas& c) { DrawVessel(c, plot.Vessel, now->Frame); });
        }
        const std::string_view oneSecondSteps =
            now ? std::string_view(now->Frame.Words.OneSecondSteps) : kOneSecondSteps;
        EndRun(
            host, separator, reaction, plot, colours,
            now ? EquilibriumLineX(now->Frame, EquilibriumLine(reaction, separator, oneSecondSteps))
                : kEquilibriumLineX,
            oneSecondSteps);
    } catch (const ArithmeticError&) {
        host.ShowOverflowMessage();
    }
    if (host.IsCloseRequested()) {
        host.Close();
    }
}

void RunGraph(RunHost& host, std::int32_t delayCount, FrameSetting frame, TReactionState& reaction,
              TPlotState& plot) {
    const std::int32_t pumpCount = PumpCount(delayCount);
    SetUpScales(reaction, plot);
    frame.ProcessMessages = [&host] { host.ProcessMessages(); };
    DrawFrame(host.WindowCanvas(), host.CopyCanvas(), frame, plot);
    AnimateReaction(host, pumpCount, frame.DecimalSeparator, reaction, plot, frame.Colours);
}

} // namespace tavrolin
