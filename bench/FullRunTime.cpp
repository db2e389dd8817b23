// SPDX-License-Identifier: GPL-3.0-or-later
// The model's full run (InitReaction and 1200 steps at 350 C from 1/1/0),
// timed with the standard clock alone, so that the same source runs natively
// and as WebAssembly under node: the median of 25 rounds, in microseconds
// per run.

#include "model/ArithmeticEnvironment.h"
#include "model/Reaction.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main() {
    using namespace tavrolin;
    if (!EstablishArithmeticEnvironment()) {
        std::fputs("full_run_time: the arithmetic environment could not be set\n", stderr);
        return 1;
    }
    TReactionState state;
    StoreSixByteReal(state.H2Initial, Exact(1.0L));
    StoreSixByteReal(state.I2Initial, Exact(1.0L));
    StoreSixByteReal(state.HIInitial, Exact(0.0L));
    StoreSixByteReal(state.TempKelvin, Exact(623.0L));
    constexpr int kRounds = 25;
    constexpr int kRunsPerRound = 200;
    std::vector<double> microseconds;
    int completed = 0;
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int run = 0; run < kRunsPerRound; ++run) {
            InitReaction(state);
            for (int step = 0; step < 1200; ++step) {
                completed += StepReaction(state) ? 1 : 0;
            }
        }
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        microseconds.push_back(took.count() / kRunsPerRound);
    }
    std::nth_element(microseconds.begin(), microseconds.begin() + kRounds / 2, microseconds.end());
    std::printf("full run: %.1f us (median of %d rounds; %d steps)\n", microseconds[kRounds / 2],
                kRounds, completed);
    return 0;
}
