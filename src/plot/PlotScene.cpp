// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlotScene.h"

#include "Animation.h"
#include "PlotGeometry.h"
#include "VesselPicture.h"
#include "ViewCurves.h"
#include "model/Experiment.h"

#include <optional>

namespace tavrolin {
namespace {

// Colour stays empty here and is set at drawing. DrawScene measures the labels in this same font,
// so the widths the layout works with fit the text drawn.
const FontSpec kMarkerFont{"Arial", 9, false, {}};

} // namespace

// Labels are matched to markers by index, so the layout must come from these markers in this
// order, as DrawScene builds it.
void DrawChangeMarkers(Canvas& window, Canvas& copy, const std::vector<ChangeMarker>& markers,
                       const KeyLayout& layout, const TPlotState& plot,
                       const PlotColours& colours) {
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const ChangeMarker& marker = markers[i];
        // A marker beyond the layout's labels still gets its line, with its label at x = 0 in the
        // label row.
        const KeyLayout::Place place =
            i < layout.Labels.size() ? layout.Labels[i] : KeyLayout::Place{0, kMarkerLabelRow};
        const std::int32_t x = PlotX(marker.ElapsedSeconds, plot.PlotWidth, plot.Runs);
        OnBoth(window, copy, [&](Canvas& c) {
            c.SetPenColor(colours.Text);
            c.SetPenWidth(1);
            c.SetPenStyle(PenStyle::Solid);
            c.MoveTo(x, kPlotBottom);
            // The line is drawn from the axis upwards and left out behind the legend. With the
            // legend at the bottom, as DrawScene puts it in the label view, the gap's lower end is
            // at y = 392, so a stub of 8 pixels shows above the axis at 400.
            if (layout.Hides(x)) {
                c.LineTo(x, layout.LegendTop - 4 + kLegendHeight);
                c.MoveTo(x, layout.LegendTop - 4);
            }
            c.LineTo(x, kPlotTop);
            FontSpec font = kMarkerFont;
            font.Color = colours.Text;
            c.SetFont(font);
            c.TextOut(place.X, place.Y, marker.Label);
        });
    }
    LeaveCurvePen(window, copy, colours);
}

// The ranges are worked out again only when their number differs from that of the starts, so code
// that alters a start in place must also clear Ranges.
const std::vector<RunRange>& RangesOf(const PlotScene& scene) {
    if (scene.Ranges.size() != scene.Starts.size()) {
        scene.Ranges = RunRanges(scene.Starts);
    }
    return scene.Ranges;
}

void DrawScene(RunHost& host, const PlotScene& scene, TPlotState& plot, int steps) {
    Canvas& window = host.WindowCanvas();
    Canvas& copy = host.CopyCanvas();
    const PlotColours& colours = scene.Frame.Colours;
    std::optional<ViewAxis> axis;
    if (plot.View == PlotView::Rates) {
        axis = RateAxis(scene.Starts, RangesOf(scene), scene.Frame.DecimalSeparator,
                        scene.Frame.Words);
    } else if (plot.View == PlotView::Quotient) {
        axis = QuotientAxis(scene.Starts, RangesOf(scene), scene.Frame.DecimalSeparator,
                            scene.Frame.Words);
    } else if (plot.View == PlotView::Label) {
        axis = LabelAxis(scene.Frame.Words);
    }
    FrameSetting frame = scene.Frame;
    if (axis) {
        plot.Scale = axis->Scale;
        // The frame holds a pointer into the local axis, which is why both live until the end of
        // this call. Working on a copy of the setting keeps that pointer and the strip's width out
        // of the scene.
        frame.Axis = &*axis;
    }
    const bool molecules = plot.View == PlotView::Molecules;
    std::vector<Working> volumes;
    if (molecules) {
        // Volumes are used only if there is one for each run; otherwise every run counts as 1, the
        // first run's volume.
        volumes = scene.Volumes.size() == scene.Starts.size()
                      ? scene.Volumes
                      : std::vector<Working>(scene.Starts.size(), Exact(1.0L));
        // The strip's frame: its time axis, grid and hours, left of the vessel.
        frame.OuterWidth = StripOuterWidth(scene.Frame.OuterWidth);
        // The vessel is placed from the full window width, not from the narrowed one that frame
        // now holds.
        PlaceVessel(plot.Vessel, scene.Frame.OuterWidth, volumes);
        plot.Vessel.Molecules =
            Vessel(scene.Starts.front(), MoleculesPerMolar(scene.Starts, volumes));
        plot.Vessel.Still = host.LessMotion();
    }
    // During a switch of view plot still holds the pens of the previous drawing, so they are reset
    // before the curves are replayed from their first point.
    plot.SkipI2 = false;
    plot.FirstPoint = true;
    plot.Pens = {};
    DrawFrame(window, copy, frame, plot);
    std::vector<std::int32_t> markerXs;
    std::vector<int> labelWidths;
    for (const ChangeMarker& marker : scene.Markers) {
        markerXs.push_back(PlotX(marker.ElapsedSeconds, plot.PlotWidth, plot.Runs));
        labelWidths.push_back(MeasuredWidth(frame, marker.Label, kMarkerFont));
    }
    KeyLayout layout = LayOutKey(markerXs, labelWidths, LegendWidth(plot, frame),
                                 LegendLeft(plot, frame), kPlotLeft + plot.PlotWidth);
    if (plot.View == PlotView::Label) {
        // Shares near full mixing run high: the legend stands at the bottom,
        // which the labelled share leaves at once.
        layout.LegendTop = kPlotBottom - kLegendHeight - 4;
    }
    // The legend's final place must be settled by now, since both the key and the gaps in the
    // marker lines follow it.
    if (axis) {
        DrawViewKey(window, copy, *axis, scene.Starts, plot, colours, frame, layout);
    }
    // Even an empty list would reach LeaveCurvePen in DrawChangeMarkers, and a plain run's drawing
    // must stay the same calls as DrawFrame alone.
    if (!scene.Markers.empty()) {
        DrawChangeMarkers(window, copy, scene.Markers, layout, plot, colours);
    }
    if (plot.View == PlotView::Concentrations) {
        DrawKeptRuns(window, copy, scene.Kept, plot, frame);
    }
    // The runs already made, at once; each curve runs on across a change, so
    // a gas added or removed shows as a jump at its marker.
    for (std::size_t run = 0; run < scene.Starts.size(); ++run) {
        const bool last = run + 1 == scene.Starts.size();
        // Stepping works on a copy, so the scene's starts can be replayed for the next view.
        TReactionState replay = scene.Starts[run];
        if (molecules) {
            plot.Vessel.Molecules.StartRun(replay, volumes[run]);
        }
        PlotViewStart(window, copy, replay, plot, colours);
        // Earlier runs go to kRunSteps, the last one only to steps; 0 draws just its start. The
        // count is tested first, so no step is computed beyond the limit, and a failed step ends
        // that run's curve.
        for (int step = 1; step <= (last ? steps : kRunSteps) && StepReaction(replay); ++step) {
            PlotViewStep(window, copy, replay, plot, colours);
        }
    }
    if (molecules) {
        // Drawn once, after the replay, so it shows the molecules as the last step left them. It
        // takes the scene's own frame because the local one is only as wide as the strip.
        OnBoth(window, copy, [&](Canvas& c) { DrawVessel(c, plot.Vessel, scene.Frame); });
        LeaveCurvePen(window, copy, colours);
    }
}

void SwitchView(RunHost& host, const PlotScene& scene, PlotView view, TPlotState& plot, int steps,
                const TReactionState* arrowsOf) {
    const PlotColours& colours = scene.Frame.Colours;
    Canvas& window = host.WindowCanvas();
    // As a run starts: the window in the background colour, which the frame
    // then gives the copy.
    window.SetFillColor(colours.Background);
    window.Clear();
    plot.View = view;
    // Nothing is waited for: the run's pace goes on from where it was.
    if (view != PlotView::Concentrations) {
        // The ranges are filled in on the caller's scene before it is copied. Otherwise DrawScene
        // would store them in the copy, and each later switch would work them out again.
        RangesOf(scene);
    }
    PlotScene now = scene;
    now.Frame.ProcessMessages = [] {};
    DrawScene(host, now, plot, steps);
    // The arrows come after the scene because clearing the window has wiped them; null means there
    // were none to restore.
    if (arrowsOf != nullptr) {
        DrawRateArrows(window, host.CopyCanvas(), *arrowsOf, plot, colours);
    }
}

} // namespace tavrolin
