// SPDX-License-Identifier: GPL-3.0-or-later
#include "FramePacer.h"

namespace tavrolin {

void FramePacer::Restart(double now) {
    due_ = now;
    frame_ = now;
}

bool FramePacer::Tick() {
    due_ += kTickMilliseconds;
    return Ahead();
}

void FramePacer::NextFrame(double frameTime) {
    frame_ = frameTime;
    // At frame 500 with a tick due at 350, the lag of 150 exceeds 100, so due_ jumps to 500.
    if (frame_ - due_ > kLongestCatchUp) {
        due_ = frame_;
    }
}

} // namespace tavrolin
