// SPDX-License-Identifier: GPL-3.0-or-later
#include "PumpClock.h"

#include <chrono>

namespace tavrolin {

PumpClock::PumpClock(Pump pump) : pump_(std::move(pump)) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
}

std::int64_t PumpClock::Now() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void PumpClock::WaitForMessagesUntil(std::int64_t deadline) {
    const std::int64_t remaining = deadline - Now();
    if (remaining <= 0) {
        pump_(QEventLoop::AllEvents);
        return;
    }
    // Timers count whole milliseconds: wake at or just after the deadline,
    // never before it, so the sleep is one call, not a spin.
    wake_.start(std::chrono::milliseconds((remaining + 999'999) / 1'000'000));
    pump_(QEventLoop::WaitForMoreEvents);
    wake_.stop();
}

} // namespace tavrolin
