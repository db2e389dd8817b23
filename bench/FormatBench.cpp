// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ArithmeticEnvironment.h"
#include "model/Reaction.h"

#include <benchmark/benchmark.h>
#include <string>

// Built once per working format, each in its own namespace, so that one run
// of model_bench measures both. The benchmarks carry the format's name.
namespace tavrolin {
namespace {

// InitReaction and all 1200 steps at 350 C from 1/1/0: the model's share of one
// run, in 60-second or 1-second steps.
void FullRun(benchmark::State& bench, StepLength steps) {
    if (!EstablishArithmeticEnvironment()) {
        bench.SkipWithError("the arithmetic environment could not be set");
        return;
    }
    TReactionState state;
    StoreSixByteReal(state.H2Initial, Exact(1.0L));
    StoreSixByteReal(state.I2Initial, Exact(1.0L));
    StoreSixByteReal(state.HIInitial, Exact(0.0L));
    StoreSixByteReal(state.TempKelvin, Exact(623.0L));
    state.Steps = steps;
    for (auto _ : bench) {
        InitReaction(state);
        for (int step = 0; step < 1200; ++step) {
            benchmark::DoNotOptimize(StepReaction(state));
        }
        benchmark::DoNotOptimize(state);
    }
}

void StoreLoadRoundTrip(benchmark::State& bench) {
    if (!EstablishArithmeticEnvironment()) {
        bench.SkipWithError("the arithmetic environment could not be set");
        return;
    }
    SixByteReal stored;
    // 0.1 and 1.0000001, each rounded to 64 bits.
    Working value = Exact(0xC.CCCCCCCCCCCCCCDp-7L);
    const Working factor = Exact(0x8.00000D6BF94D5E5p-3L);
    for (auto _ : bench) {
        StoreSixByteReal(stored, value);
        value = LoadSixByteReal(stored) * factor;
        benchmark::DoNotOptimize(value);
    }
}

const bool kRegistered = [] {
    const std::string format(WorkingFormatName());
    for (const auto& [name, steps] :
         {std::pair{"60s", StepLength::Sixty}, std::pair{"1s", StepLength::One}}) {
        benchmark::RegisterBenchmark(("BM_FullRun/" + std::string(name) + "/" + format).c_str(),
                                     FullRun, steps)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark(("BM_StoreLoadRoundTrip/" + format).c_str(), StoreLoadRoundTrip);
    return true;
}();

} // namespace
} // namespace tavrolin
