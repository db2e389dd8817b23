// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PlotGeometry.h"
#include "model/Translatable.h"

#include <algorithm>

namespace tavrolin {

// The hint under a running plot, in both front-ends: how to pause the run,
// or how to resume it while it is held; on a touch screen, with a tap.
constexpr const char* PauseHintText(bool paused, bool touch = false) {
    if (touch) {
        return paused ? Translatable("TShowGraph", "Tap to resume")
                      : Translatable("TShowGraph", "Tap to pause");
    }
    return paused ? Translatable("TShowGraph", "Click mouse on screen to resume")
                  : Translatable("TShowGraph", "Click mouse on screen to pause");
}

// Where the hint stands, in design pixels, from where the Close button ends,
// the wider of the hint's two texts and the plot's right edge: on the bottom
// row right of Close, as designed, where it ends clear of the time axis's
// title; else (a longer language, wider text spacing) at the top right,
// right of the equation, so that nothing covers the title or the hint.
struct HintPlace {
    int X = 0;
    int Y = 0;
};

constexpr HintPlace PauseHintPlace(int closeRight, int width, int plotRight) {
    constexpr int kGap = 7;
    const int x = closeRight + kGap;
    if (x + width <= kTimeTitleLeft - kGap) {
        return {x, 436};
    }
    const int aside = std::max({x, kEquationEnd, plotRight - width});
    if (aside + width <= plotRight) {
        return {aside, 12};
    }
    return {x, 436}; // a window too narrow for either keeps the design's place
}

} // namespace tavrolin
