// SPDX-License-Identifier: GPL-3.0-or-later
#include "VesselMomentView.h"

#include "PlotSurface.h"
#include "plot/VesselMoment.h"
#include "toolkit/Language.h"
#include "toolkit/PainterCanvas.h"

#include <utility>

namespace tavrolin {

// Draws the vessel at one step of the session on both the window canvas and the copy canvas, from
// a surface and a session held by reference, which must outlive this object.
VesselMomentView::VesselMomentView(PlotSurface& surface, const GraphSession& session,
                                   std::function<const PlotColours&()> colours,
                                   std::function<bool()> lessMotion)
    : surface_(surface), session_(session), colours_(std::move(colours)),
      lessMotion_(std::move(lessMotion)) {}

void VesselMomentView::Show(int step) {
    // Filled anew on each call, so a change of width, colours or language since the last Show is
    // taken up without this class being told.
    FrameSetting frame;
    frame.OuterWidth = surface_.PlotOuterWidth();
    frame.Colours = colours_();
    frame.Words = TranslatedPlotWords();
    frame.DecimalSeparator = ShownDecimalSeparator();
    ShowVesselMoment(surface_.WindowCanvas(), surface_.CopyCanvas(), session_, step, lessMotion_(),
                     frame);
}

} // namespace tavrolin
