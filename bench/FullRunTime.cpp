// SPDX-License-Identifier: GPL-3.0-or-later
// The model's full run (InitReaction and 1200 steps at 350 C from 1/1/0),
// with 60-second steps and with 1-second steps, timed with the standard clock
// alone, so that the same source runs natively and as WebAssembly under node:
// the median of 25 rounds, in microseconds per run.

#include "model/ArithmeticEnvironment.h"
#include "model/Reaction.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using namespace tavrolin;

void TimeFullRuns(StepLength steps, const char* name, int runsPerRound) {
    TReactionState state;
    StoreSixByteReal(state.H2Initial, Exact(1.0L));
    StoreSixByteReal(state.I2Initial, Exact(1.0L));
    StoreSixByteReal(state.HIInitial, Exact(0.0L));
    StoreSixByteReal(state.TempKelvin, Exact(623.0L));
    state.Steps = steps;
    constexpr int kRounds = 25;
    std::vector<double> microseconds;
    int completed = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int run = 0; run < runsPerRound; ++run) {
            InitReaction(state);
            for (int step = 0; step < 1200; ++step) {
                completed += StepReaction(state) ? 1 : 0;
            }
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        microseconds.push_back(took.count() / runsPerRound);
    }
    std::nth_element(microseconds.begin(), microseconds.begin() + kRounds / 2, microseconds.end());
    std::printf("full run, %s: %.1f us (median of %d rounds; %d steps)\n", name,
                microseconds[kRounds / 2], kRounds, completed);
}

} // namespace

int main() {
    if (!EstablishArithmeticEnvironment()) {
        std::fputs("full_run_time: the arithmetic environment could not be set\n", stderr);
        return 1;
    }
    // One-second runs do sixty times the work: fewer of them a round.
    TimeFullRuns(StepLength::Sixty, "60-second steps", 200);
    TimeFullRuns(StepLength::One, "1-second steps", 4);
    return 0;
}
