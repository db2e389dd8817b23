// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunPacer.h"

#include "RunClock.h"

namespace tavrolin {

RunPacer::RunPacer(RunHost& host, std::int32_t pumpCount)
    : host_(host), clock_(host.Clock()), pumpCount_(pumpCount),
      start_(clock_ != nullptr ? clock_->Now() : 0) {}

void RunPacer::Hold(const std::function<void()>& followView) {
    // Only an event can end the hold, so sleep until one comes instead of
    // spinning.
    const std::int64_t held = clock_ != nullptr ? clock_->Now() : 0;
    do {
        host_.WaitForMessages();
        followView();
    } while (host_.IsPaused() && !host_.IsCloseRequested());
    if (clock_ != nullptr) {
        start_ += clock_->Now() - held;
    }
}

void RunPacer::AfterStep(int step, const std::function<void()>& followView) {
    if (host_.IsPaused()) {
        Hold(followView);
        return;
    }
    const std::int64_t due = start_ + (step * kStepNanoseconds);
    const auto late = [this, due] { return clock_ != nullptr && clock_->Now() >= due; };
    host_.ProcessMessages();
    for (std::int64_t i = 0; i < pumpCount_ && !late(); ++i) {
        host_.ProcessMessages();
    }
    // A pause that came in these calls holds after the next step, as the
    // calls go on after it; a close ends the run at once.
    while (!late() && clock_ != nullptr && !host_.IsCloseRequested()) {
        clock_->WaitForMessagesUntil(due);
    }
    followView();
}

} // namespace tavrolin
