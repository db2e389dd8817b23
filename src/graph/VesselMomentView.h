// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/GraphSession.h"
#include "plot/PlotColours.h"

#include <functional>

namespace tavrolin {

class PlotSurface;

// The molecules view's vessel at the moment the reading cursor shows, drawn
// over the plot on both of the window's surfaces; the readings' last step
// again once the cursor hides.
class VesselMomentView {
public:
    // colours and lessMotion tell how the plot is drawn now.
    VesselMomentView(PlotSurface& surface, const GraphSession& session,
                     std::function<const PlotColours&()> colours, std::function<bool()> lessMotion);

    // step -1 for the last step the readings reach.
    void Show(int step);

private:
    PlotSurface& surface_;
    const GraphSession& session_;
    std::function<const PlotColours&()> colours_;
    std::function<bool()> lessMotion_;
};

} // namespace tavrolin
