#include "model/ArithmeticEnvironment.h"
#include "model/Reaction.h"

#include <benchmark/benchmark.h>

namespace {

using tavrolin::LoadSixByteReal;
using tavrolin::SixByteReal;
using tavrolin::StoreSixByteReal;
using tavrolin::TReactionState;

// InitReaction and all 1200 steps at 350 C from 1/1/0: the model's share of one run.
void BM_FullRun(benchmark::State& bench) {
    TReactionState state;
    StoreSixByteReal(state.H2Initial, 1.0L);
    StoreSixByteReal(state.I2Initial, 1.0L);
    StoreSixByteReal(state.HIInitial, 0.0L);
    StoreSixByteReal(state.TempKelvin, 623.0L);
    for (auto _ : bench) {
        tavrolin::InitReaction(state);
        for (int step = 0; step < 1200; ++step) {
            benchmark::DoNotOptimize(tavrolin::StepReaction(state));
        }
        benchmark::DoNotOptimize(state);
    }
}
BENCHMARK(BM_FullRun)->Unit(benchmark::kMicrosecond);

void BM_StoreLoadRoundTrip(benchmark::State& bench) {
    SixByteReal stored;
    long double value = 0.1L;
    for (auto _ : bench) {
        StoreSixByteReal(stored, value);
        value = LoadSixByteReal(stored) * 1.0000001L;
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_StoreLoadRoundTrip);

} // namespace

int main(int argc, char** argv) {
    if (!tavrolin::EstablishArithmeticEnvironment()) {
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
