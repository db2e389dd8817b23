// SPDX-License-Identifier: GPL-3.0-or-later
// The pace of a run on a simulated machine: a clock that only the machine's
// work and its sleeps move, processing calls of a given cost, and a user who
// may pause. Each row checks the schedule: no step ends before its place
// (2.5 ms a step), a step that is late makes one call and no more, no step
// is skipped, and a pause moves the rest of the schedule by its length.
#include "plot/RunPacer.h"

#include "plot/RunClock.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace tavrolin {
namespace {

constexpr std::int64_t kMicrosecond = 1000;
constexpr std::int64_t kMillisecond = 1000 * kMicrosecond;
constexpr int kSteps = 1200;

// The machine: from step FromStep on, a processing call costs CallCost.
struct Speed {
    int FromStep;
    std::int64_t CallCost;
};

std::int64_t CostAt(const std::vector<Speed>& speeds, int step) {
    std::int64_t cost = 0;
    for (const Speed& speed : speeds) {
        if (step >= speed.FromStep) {
            cost = speed.CallCost;
        }
    }
    return cost;
}

class SimulatedMachine : public RunHost, public RunClock {
public:
    SimulatedMachine(std::vector<Speed> speeds, int pauseAt, std::int64_t pauseLength)
        : speeds_(std::move(speeds)), pauseAt_(pauseAt), pauseLength_(pauseLength) {}

    std::int64_t Time = 0;
    int Step = 0;
    int Calls = 0; // processing calls in the current step
    int Waits = 0; // sleeps, held or scheduled, in the current step

    // RunClock
    [[nodiscard]] std::int64_t Now() const override { return Time; }
    void WaitForMessagesUntil(std::int64_t deadline) override {
        ++Waits;
        Time = std::max(Time, deadline); // no event comes meanwhile
    }

    // RunHost
    [[nodiscard]] RunClock* Clock() override { return this; }
    Canvas& WindowCanvas() override { std::abort(); }
    Canvas& CopyCanvas() override { std::abort(); }
    [[nodiscard]] bool IsPaused() const override { return paused_; }
    [[nodiscard]] bool IsCloseRequested() const override { return false; }
    void ProcessMessages() override {
        ++Calls;
        Time += CostAt(speeds_, Step);
        // The click that pauses comes in the step's first call; the run
        // holds after the next step.
        if (Step == pauseAt_ && Calls == 1) {
            paused_ = true;
        }
    }
    void WaitForMessages() override {
        // The click that resumes, pauseLength later.
        ++Waits;
        Time += pauseLength_;
        paused_ = false;
    }
    void HideHint() override {}
    void ShowCopy() override {}
    void ShowFinalValues(const std::string& /*hi*/, const std::string& /*i2*/,
                         const std::string& /*h2*/) override {}
    void ShowOverflowMessage() override {}
    void Close() override {}

private:
    std::vector<Speed> speeds_;
    int pauseAt_;
    std::int64_t pauseLength_;
    bool paused_ = false;
};

struct StepSeen {
    std::int64_t End;
    int Calls;
    int Waits;
};

// A run of 1200 steps, each drawn in drawCost, paced with pumpCount.
std::vector<StepSeen> RunSteps(SimulatedMachine& machine, std::int32_t pumpCount,
                               std::int64_t drawCost) {
    RunPacer pacer(machine, pumpCount);
    std::vector<StepSeen> seen;
    for (int step = 1; step <= kSteps; ++step) {
        machine.Step = step;
        machine.Calls = 0;
        machine.Waits = 0;
        machine.Time += drawCost;
        pacer.AfterStep(step, [] {});
        seen.push_back({machine.Time, machine.Calls, machine.Waits});
    }
    return seen;
}

std::int64_t Due(int step) {
    return step * kStepNanoseconds;
}

struct PaceCase {
    const char* Case;
    std::vector<Speed> Speeds;
    std::int32_t PumpCount;
    int PauseAt = 0; // none
    std::int64_t PauseLength = 0;
};

TEST(RunPacer, KeepsTheScheduleOnEveryMachine) {
    const std::array<PaceCase, 5> cases{{
        {"a fast machine: calls end early, the step sleeps to its time",
         {{1, 1 * kMicrosecond}},
         500},
        {"the count taken idle, the run under load: calls cut at the step's time",
         {{1, 50 * kMicrosecond}},
         2500},
        {"a machine too slow for the schedule: one call a step, every step",
         {{1, 4 * kMillisecond}},
         500},
        {"slow, then fast from step 401: it catches up and ends on time",
         {{1, 4 * kMillisecond}, {401, 1 * kMicrosecond}},
         500},
        {"a pause of five seconds at step 600",
         {{1, 1 * kMicrosecond}},
         500,
         600,
         5000 * kMillisecond},
    }};
    constexpr std::int64_t kDraw = 100 * kMicrosecond;
    for (const PaceCase& c : cases) {
        SimulatedMachine machine(c.Speeds, c.PauseAt, c.PauseLength);
        const std::vector<StepSeen> steps = RunSteps(machine, c.PumpCount, kDraw);
        ASSERT_EQ(steps.size(), static_cast<std::size_t>(kSteps)) << c.Case;
        // The pause holds after the step in whose calls it came.
        const int heldAfter = c.PauseAt > 0 ? c.PauseAt + 1 : kSteps + 1;
        for (int step = 1; step <= kSteps; ++step) {
            const StepSeen& s = steps[static_cast<std::size_t>(step - 1)];
            const std::int64_t due = Due(step) + (step > heldAfter ? c.PauseLength : 0);
            if (step == heldAfter) {
                // Held: no call, one sleep until the resuming click.
                EXPECT_EQ(s.Calls, 0) << c.Case;
                EXPECT_EQ(s.Waits, 1) << c.Case;
                continue;
            }
            EXPECT_GE(s.End, due) << c.Case << ", step " << step;
            EXPECT_GE(s.Calls, 1) << c.Case << ", step " << step;
            EXPECT_LE(s.Calls, c.PumpCount + 1) << c.Case << ", step " << step;
            // Once its time has come a step makes no more calls than the
            // one it is in (the first, if the step began late).
            const std::int64_t began =
                (step == 1 ? 0 : steps[static_cast<std::size_t>(step - 2)].End) + kDraw;
            EXPECT_LE(s.End, std::max(due, began) + CostAt(c.Speeds, step))
                << c.Case << ", step " << step;
            if (s.End > due) {
                // Late: its calls went past its time, so it did not sleep.
                EXPECT_EQ(s.Waits, 0) << c.Case << ", step " << step;
            }
        }
    }
}

TEST(RunPacer, EndsAtThreeSecondsWhereTheMachineCanKeepUp) {
    struct EndCase {
        const char* Case;
        std::vector<Speed> Speeds;
        std::int32_t PumpCount;
        int PauseAt;
        std::int64_t End;
    };
    const std::array<EndCase, 4> cases{{
        {"fast", {{1, 1 * kMicrosecond}}, 500, 0, 3000 * kMillisecond},
        {"calibrated idle, run loaded", {{1, 50 * kMicrosecond}}, 2500, 0, 3000 * kMillisecond},
        {"slow, then fast",
         {{1, 4 * kMillisecond}, {401, 1 * kMicrosecond}},
         500,
         0,
         3000 * kMillisecond},
        {"paused five seconds", {{1, 1 * kMicrosecond}}, 500, 600, 8000 * kMillisecond},
    }};
    for (const EndCase& c : cases) {
        SimulatedMachine machine(c.Speeds, c.PauseAt, 5000 * kMillisecond);
        EXPECT_EQ(RunSteps(machine, c.PumpCount, 100 * kMicrosecond).back().End, c.End) << c.Case;
    }
    // Too slow throughout: 1200 steps of a draw and one call, not a step fewer.
    SimulatedMachine slow({{1, 4 * kMillisecond}}, 0, 0);
    EXPECT_EQ(RunSteps(slow, 500, 100 * kMicrosecond).back().End,
              std::int64_t{kSteps} * 4100 * kMicrosecond);
}

TEST(RunPacer, WithoutAClockMakesTheCalibratedCalls) {
    // The page and the pictures: their hosts have no clock.
    class Unclocked : public SimulatedMachine {
    public:
        Unclocked() : SimulatedMachine({{1, 1 * kMicrosecond}}, 0, 0) {}
        [[nodiscard]] RunClock* Clock() override { return nullptr; }
    } machine;
    for (const StepSeen& s : RunSteps(machine, 7, 0)) {
        EXPECT_EQ(s.Calls, 8);
        EXPECT_EQ(s.Waits, 0);
    }
}

} // namespace
} // namespace tavrolin
