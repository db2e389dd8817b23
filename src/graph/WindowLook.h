// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/PlotColours.h"
#include "toolkit/ViewSettings.h"

#include <QRect>

class QWidget;

namespace tavrolin {

class AccessiblePlot;
class FinalValues;
class PauseHint;
class PlotSurface;
class PlotViewChoice;
class ReadingCursor;
class RunResults;
class StepNotice;
class ZoomLayout;

// The zoom, colours and plot view the graph window shows, and every part of
// the window that follows them. The user may choose at any time; the window
// takes a zoom or colours up between runs, and a finished plot is drawn
// afresh in what it takes.
class WindowLook {
public:
    struct Parts {
        QWidget* Window;
        ZoomLayout* Layout;
        PlotSurface* Surface;
        PauseHint* Hint;
        FinalValues* Values;
        RunResults* Results;
        StepNotice* Notice;
        ReadingCursor* Reading;
        AccessiblePlot* Plot;
        PlotViewChoice* Views;
    };

    WindowLook(ViewSettings& view, const Parts& parts);

    [[nodiscard]] const PlotColours& Colours() const { return *colours_; }
    // The zoom the user's choice comes to for the window as it lies now.
    [[nodiscard]] int ChosenZoom() const;
    // Takes up the user's zoom and colours where they differ from the ones
    // shown.
    void Take();
    // A view chosen: a finished plot is drawn afresh in it unless a run is on,
    // which takes it up itself.
    void FollowPlotView(bool running);
    // The accessible plot named by the view chosen, in the language spoken now.
    void NamePlot();
    // The finished plot drawn afresh, by the code that draws its picture:
    // the same pixels at the zoom, colours and view of now.
    void RedrawFinishedPlot();
    // The accessible plot over a frame of this plot width as the window now
    // draws it.
    void PlacePlot(int plotWidth);
    // The reading box in the look of now, over the plot as now laid out.
    void RestyleReading();

private:
    void ApplyColours();

    ViewSettings& view_;
    Parts parts_;
    const PlotColours* colours_ = &kDesignColours;
};

} // namespace tavrolin
