// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/Translatable.h"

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

} // namespace tavrolin
