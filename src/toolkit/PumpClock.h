// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "plot/RunClock.h"

#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace tavrolin {

// A run's clock for a window whose messages go through a pump: the steady
// clock, and a sleep that is the pump's waiting call, woken at the deadline
// by a precise timer if no event comes first.
class PumpClock : public RunClock {
public:
    using Pump = std::function<void(QEventLoop::ProcessEventsFlags)>;
    explicit PumpClock(Pump pump);

    [[nodiscard]] std::int64_t Now() const override;
    void WaitForMessagesUntil(std::int64_t deadline) override;

private:
    Pump pump_;
    QTimer wake_;
};

} // namespace tavrolin
