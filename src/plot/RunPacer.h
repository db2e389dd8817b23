// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunHost.h"

#include <cstdint>
#include <functional>

namespace tavrolin {

// A run's steps on a three-second schedule: 2.5 ms a step from the start of
// the run's first step.
inline constexpr std::int64_t kStepNanoseconds = 2'500'000;

// What a run does between two steps.
// - Held (paused): sleeps until an event ends the hold or asks to close; the
//   schedule stands still meanwhile and goes on where it was.
// - Otherwise one message-processing call, always, then up to pumpCount
//   more, as the calibration counted them: fewer where the host has a clock
//   and the step's time on the schedule has come (a machine that has fallen
//   behind catches up by making no more calls than needed; no step is
//   skipped). A step whose calls end early then sleeps until its time or an
//   event, never spinning.
// Without a clock (a picture, the page, whose frames pace it) the calls
// alone pace the run, as the calibration meant.
class RunPacer {
public:
    RunPacer(RunHost& host, std::int32_t pumpCount);

    // After step's drawing (counted from 1 in the run); followView takes up a
    // view chosen during the calls.
    void AfterStep(int step, const std::function<void()>& followView);

private:
    void Hold(const std::function<void()>& followView);

    RunHost& host_;
    RunClock* clock_;
    std::int32_t pumpCount_;
    std::int64_t start_ = 0; // when step 1 began, moved on by each hold
};

} // namespace tavrolin
