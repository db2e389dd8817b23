// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tavrolin {

// A monotonic clock in nanoseconds, and a sleep that an event or the clock
// ends: what a window that keeps a run's schedule offers it.
class RunClock {
public:
    virtual ~RunClock() = default;

    [[nodiscard]] virtual std::int64_t Now() const = 0;
    // Sleeps until an event comes or the clock reaches deadline, then
    // handles what is pending, as one message-processing call.
    virtual void WaitForMessagesUntil(std::int64_t deadline) = 0;
};

} // namespace tavrolin
