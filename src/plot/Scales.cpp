// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scales.h"

#include "model/WorkingArithmetic.h"

namespace tavrolin {

// Derives the plot's two scales from a run's starting state. SetUpScales runs InitReaction first,
// since both rules read the state it prepares. It takes the arrow scale into a local before
// touching the plot, so an arithmetic error there leaves the plot unchanged.
SixByteReal ArrowScaleFor(const TReactionState& start) {
    SixByteReal arrowScale = start.RateReverse;
    if (LoadSixByteReal(start.RateForward) > LoadSixByteReal(arrowScale)) {
        arrowScale = start.RateForward;
    }
    StoreSixByteReal(arrowScale, Divide(Exact(200.0L), LoadSixByteReal(arrowScale)));
    return arrowScale;
}

SixByteReal YMaxFor(const TReactionState& start) {
    SixByteReal yMax;
    StoreSixByteReal(yMax, Exact(2.0L) * LoadSixByteReal(start.ConcH2));
    if (Exact(2.0L) * LoadSixByteReal(start.ConcI2) > LoadSixByteReal(yMax)) {
        StoreSixByteReal(yMax, Exact(2.0L) * LoadSixByteReal(start.ConcI2));
    }
    StoreSixByteReal(yMax, LoadSixByteReal(yMax) + LoadSixByteReal(start.ConcHI));
    SixByteReal step;
    StoreSixByteReal(step, Exact(0.25L));
    // Climbs by 0.25 until the bound is reached: H2 1, I2 0.5 and HI 0.2 give 2.2, so 2.25. An
    // exact multiple stays as it is, and a zero bound gives 0.25.
    while (LoadSixByteReal(yMax) > LoadSixByteReal(step)) {
        StoreSixByteReal(step, LoadSixByteReal(step) + Exact(0.25L));
    }
    return step;
}

void SetUpScales(TReactionState& reaction, TPlotState& plot) {
    InitReaction(reaction);
    const SixByteReal arrowScale = ArrowScaleFor(reaction);
    plot.ArrowScale = arrowScale;
    plot.YMax = YMaxFor(reaction);
    plot.Runs = 1;
    plot.View = PlotView::Concentrations;
    plot.SkipI2 = false;
    plot.FirstPoint = true;
}

} // namespace tavrolin
