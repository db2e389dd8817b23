// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowLook.h"

#include "graph/AccessiblePlot.h"
#include "graph/FinalValues.h"
#include "graph/PauseHint.h"
#include "graph/PlotSurface.h"
#include "graph/PlotViewChoice.h"
#include "graph/ReadingCursor.h"
#include "graph/RunResults.h"
#include "graph/StepNotice.h"
#include "plot/PlotGeometry.h"
#include "plot/PlotState.h"
#include "plot/VesselPicture.h"
#include "toolkit/Fonts.h"
#include "toolkit/PainterCanvas.h"
#include "toolkit/ZoomLayout.h"

#include <QAction>
#include <QWidget>

namespace tavrolin {

WindowLook::WindowLook(ViewSettings& view, const Parts& parts) : view_(view), parts_(parts) {
    ApplyColours();
    parts_.Surface->Restyle(parts_.Surface->Zoom(), *colours_);
}

int WindowLook::ChosenZoom() const {
    return view_.PercentFor(parts_.Window->height(), parts_.Window->frameGeometry().width());
}

void WindowLook::Take() {
    const int zoom = ChosenZoom();
    const PlotColours& colours = ColoursOf(view_.Scheme());
    if (zoom == parts_.Surface->Zoom() && colours == *colours_) {
        return;
    }
    colours_ = &colours;
    parts_.Layout->Apply(zoom);
    ApplyColours();
    parts_.Surface->Restyle(zoom, *colours_);
    if (parts_.Results->Offered()) {
        RedrawFinishedPlot();
    }
    parts_.Notice->Place(*parts_.Layout);
    RestyleReading();
    PlacePlot(PlotWidthFor(parts_.Surface->PlotOuterWidth()));
    parts_.Window->update();
}

void WindowLook::NamePlot() {
    parts_.Plot->SetViewName(parts_.Views->ActionFor(parts_.Views->View())->text());
}

void WindowLook::FollowPlotView(bool running) {
    NamePlot();
    if (parts_.Results->Offered() && !running) {
        RedrawFinishedPlot();
        parts_.Window->update();
    }
    RestyleReading();
}

void WindowLook::ApplyColours() {
    QPalette palette = parts_.Window->palette();
    palette.setColor(QPalette::Window, ToQColor(colours_->Background));
    // The classic desktop's button face, which the plot's text boxes take:
    // titles in the species' colours stay readable on it.
    palette.setColor(QPalette::Button, ToQColor(colours_->Background));
    parts_.Window->setPalette(palette);
    parts_.Hint->Colour(*colours_);
    parts_.Values->Colour(*colours_);
}

void WindowLook::RedrawFinishedPlot() {
    PlotSurface& surface = *parts_.Surface;
    parts_.Results->Reframe(surface.PlotOuterWidth(), surface.PlotRatio(), *colours_,
                            parts_.Views->View());
    // The readings now lie on this plot's time axis, as the plot's formulas lay it out.
    PlotState.PlotWidth = TimeAxisWidth(parts_.Views->View(), surface.PlotOuterWidth());
    surface.Paste(parts_.Results->Picture());
}

void WindowLook::PlacePlot(int plotWidth) {
    parts_.Plot->Place(
        parts_.Surface->WindowRect(QRect(kPlotLeft, kMarkTop, plotWidth, kMarkHeight)), *colours_);
}

void WindowLook::RestyleReading() {
    parts_.Reading->Restyle({TimeAxisWidth(parts_.Views->View(), parts_.Surface->PlotOuterWidth()),
                             parts_.Surface->Zoom(), *colours_,
                             parts_.Layout->Zoomed(MsSansSerif(13)), parts_.Views->View()});
}

} // namespace tavrolin
