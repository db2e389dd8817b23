// SPDX-License-Identifier: GPL-3.0-or-later
#include "Frame.h"

#include "PlotGeometry.h"
#include "PlotText.h"
#include "model/WorkingArithmetic.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace tavrolin {
namespace {

// 0.1 and 0.05, each rounded to 64 bits.
constexpr Working kTenth = Exact(0xC.CCCCCCCCCCCCCCDp-7L);
constexpr Working kTwentieth = Exact(0xC.CCCCCCCCCCCCCCDp-8L);

// The species header, H2 (g) + I2 (g) ... HI (g): two spaces after H and I
// leave room for the lowered subscript 2.
struct HeaderText {
    const char* Text;
    int X;
    int Y;
    int Points;
    Rgb PlotColours::*Color;
};

constexpr std::array<HeaderText, 6> kHeader{{
    {"H  (g)", 119, 9, 10, &PlotColours::H2},
    {"2", 130, 16, 8, &PlotColours::H2},
    {"I  (g)", 216, 9, 10, &PlotColours::I2},
    {"2", 220, 16, 8, &PlotColours::I2},
    {"HI (g)", 500, 9, 10, &PlotColours::HI},
    {"+", 178, 9, 10, &PlotColours::Text},
}};

// The vertical titles are centred on y = 220, as tall as their words need
// (a translation's may be taller than the design's).
int TitleTop(const Bitmap& title) {
    return 220 - static_cast<int>(std::lround(title.Height / title.Ratio)) / 2;
}

void DrawTitles(Canvas& canvas, const FrameSetting& setting) {
    canvas.TextOut(kTimeTitleLeft, 430, setting.Words.TimeTitle);
    if (setting.Axis != nullptr) {
        if (setting.TitleFor) {
            const ViewAxis& axis = *setting.Axis;
            if (const Bitmap* title = setting.TitleFor(axis.Title, axis.TitleHeight)) {
                canvas.DrawBitmap(7, TitleTop(*title), *title, kWhite);
            }
        }
    } else if (setting.AxisTitle != nullptr) {
        canvas.DrawBitmap(7, TitleTop(*setting.AxisTitle), *setting.AxisTitle, kWhite);
    }
    for (const HeaderText& header : kHeader) {
        canvas.SetFont({"Arial", header.Points, true, setting.Colours.*header.Color});
        canvas.TextOut(header.X, header.Y, header.Text);
        if (header.Color == &PlotColours::HI) {
            DrawHICoefficient(canvas, setting.Colours);
        }
    }
}

// Twenty hours: a tick, a grid line and a label at every even hour but the
// first and the last, at the rounding of a position accumulated in six bytes.
void DrawHours(Canvas& window, Canvas& copy, const PlotColours& colours, int w) {
    SixByteReal xStep;
    SixByteReal x;
    StoreSixByteReal(xStep, FromInteger(PlotWidthFor(w)) * kTwentieth);
    StoreSixByteReal(x, Exact(kPlotLeft));
    for (int hour = 0; hour <= 19; ++hour) {
        const int px = Round(LoadSixByteReal(x));
        OnBoth(window, copy, [&](Canvas& c) { c.MoveTo(px, 405); });
        if (hour != 0 && hour % 2 == 0) {
            OnBoth(window, copy, [&](Canvas& c) {
                c.SetPenColor(colours.Text); // a tick below the axis, still one pixel wide
                c.SetPenStyle(PenStyle::Solid);
                c.LineTo(px, kPlotBottom);
                c.SetPenColor(colours.Grid); // the grid line
                c.SetPenStyle(PenStyle::Dotted);
                c.LineTo(px, kPlotTop);
                c.TextOut(px, 408, std::to_string(hour));
            });
        }
        StoreSixByteReal(x, LoadSixByteReal(x) + LoadSixByteReal(xStep));
    }
}

// An experiment of several runs: a label at every multiple of a readable
// step of hours (5 for two runs, 10 up to five, else 20: each run's start),
// each placed where the curves put that hour.
void DrawExperimentHours(Canvas& window, Canvas& copy, const PlotColours& colours, int w,
                         std::int32_t runs) {
    const std::int32_t hours = 20 * runs;
    const std::int32_t step = runs == 2 ? 5 : (runs <= 5 ? 10 : 20);
    for (std::int32_t hour = step; hour < hours; hour += step) {
        const int px = kPlotLeft + Round(Divide(FromInteger(hour) * FromInteger(PlotWidthFor(w)),
                                                FromInteger(hours)));
        OnBoth(window, copy, [&](Canvas& c) {
            c.MoveTo(px, 405);
            c.SetPenColor(colours.Text);
            c.SetPenStyle(PenStyle::Solid);
            c.LineTo(px, kPlotBottom);
            c.SetPenColor(colours.Grid);
            c.SetPenStyle(PenStyle::Dotted);
            c.LineTo(px, kPlotTop);
            c.TextOut(px, 408, std::to_string(hour));
        });
    }
}

// A logarithmic axis: a grid line and a label at each of its ticks.
void DrawTicks(Canvas& window, Canvas& copy, const ViewAxis& axis, int plotHeight, int w) {
    const ViewScale& scale = axis.Scale;
    for (const AxisTick& tick : axis.Ticks) {
        const int py =
            kPlotBottom - Round(Divide(tick.At - scale.Bottom, scale.Top - scale.Bottom) *
                                FromInteger(plotHeight));
        OnBoth(window, copy, [&](Canvas& c) {
            c.MoveTo(kPlotLeft, py);
            c.LineTo(w - 20, py);
            c.TextOut(30, py - 10, tick.Label);
        });
    }
}

} // namespace

int MeasuredWidth(const FrameSetting& frame, const std::string& text, const FontSpec& font) {
    if (frame.TextWidth) {
        return frame.TextWidth(text, font);
    }
    // UTF-8: count the characters, not the bytes.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    });
    return static_cast<int>(characters) * font.Points * 2 / 3;
}

void DrawHICoefficient(Canvas& canvas, const PlotColours& colours) {
    const FontSpec before = canvas.Font();
    canvas.SetFont({"Arial", 10, true, colours.HI});
    canvas.TextOut(489, 9, "2");
    canvas.SetFont(before);
}

void DrawFrame(Canvas& window, Canvas& copy, const FrameSetting& setting, TPlotState& plot) {
    const int w = setting.OuterWidth;
    const PlotColours& colours = setting.Colours;

    copy.SetFillColor(window.FillColor());
    copy.Clear();

    OnBoth(window, copy, [&](Canvas& c) {
        c.SetPenWidth(2);
        c.SetPenColor(colours.Text);
        c.SetPenStyle(PenStyle::Solid);
    });
    OnBoth(window, copy, [&](Canvas& c) {
        c.SetFillColor(setting.ButtonFace);
        c.MoveTo(kPlotLeft, kPlotBottom);
        c.LineTo(w - kPlotRightMargin, kPlotBottom);
    });
    plot.PlotWidth = PlotWidthFor(w);
    plot.PlotHeight = kPlotBottom - kPlotTop;
    OnBoth(window, copy, [](Canvas& c) {
        c.MoveTo(kPlotLeft, kPlotBottom);
        c.LineTo(kPlotLeft, kPlotTop);
    });

    SixByteReal yStep;
    SixByteReal y;
    SixByteReal labelStep;
    SixByteReal label;
    StoreSixByteReal(yStep, FromInteger(plot.PlotHeight) * kTenth);
    StoreSixByteReal(y, Exact(kPlotBottom));
    StoreSixByteReal(labelStep, LoadSixByteReal(plot.YMax) * kTenth);
    StoreSixByteReal(label, Working{});

    OnBoth(window, copy, [&](Canvas& c) {
        c.SetPenColor(colours.Grid);
        c.SetPenWidth(1);
        c.SetPenStyle(PenStyle::Dotted);
        FontSpec font = c.Font();
        font.Name = "Arial";
        font.Bold = false;
        font.Points = 9; // the text colour stays
        c.SetFont(font);
    });

    if (setting.Axis != nullptr && setting.Axis->Scale.Logarithmic) {
        DrawTicks(window, copy, *setting.Axis, plot.PlotHeight, w);
    }
    for (int k = 0; k <= 9 && (setting.Axis == nullptr || !setting.Axis->Scale.Logarithmic); ++k) {
        const int py = Round(LoadSixByteReal(y));
        OnBoth(window, copy, [&](Canvas& c) {
            c.MoveTo(kPlotLeft, py);
            if (k >= 1) {
                c.LineTo(w - 20, py);
            }
        });
        const std::string text =
            setting.Axis != nullptr
                ? setting.Axis->Labels.at(static_cast<std::size_t>(k))
                : FormatFixed3(LoadSixByteReal(label), 6, setting.DecimalSeparator);
        OnBoth(window, copy, [&](Canvas& c) { c.TextOut(30, py - 10, text); });
        StoreSixByteReal(y, LoadSixByteReal(y) - LoadSixByteReal(yStep));
        StoreSixByteReal(label, LoadSixByteReal(label) + LoadSixByteReal(labelStep));
    }

    if (plot.Runs > 1) {
        DrawExperimentHours(window, copy, colours, w, plot.Runs);
    } else {
        DrawHours(window, copy, colours, w);
    }

    DrawTitles(window, setting);
    DrawTitles(copy, setting);
    setting.ProcessMessages();
    OnBoth(window, copy, [&](Canvas& c) { c.SetPenWidth(colours.CurveWidth); });
}

} // namespace tavrolin
