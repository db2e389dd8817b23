#include "model/ArithmeticEnvironment.h"
#include "model/Reaction.h"

#include <benchmark/benchmark.h>

namespace {

using tavrolin::Exact;
using tavrolin::LoadSixByteReal;
using tavrolin::SixByteReal;
using tavrolin::StoreSixByteReal;
using tavrolin::TReactionState;

// InitReaction and all 1200 steps at 350 C from 1/1/0: the model's share of one run.
void BM_FullRun(benchmark::State& bench) {
    TReactionState state;
    StoreSixByteReal(state.H2Initial, Exact(1.0L));
    StoreSixByteReal(state.I2Initial, Exact(1.0L));
    StoreSixByteReal(state.HIInitial, Exact(0.0L));
    StoreSixByteReal(state.TempKelvin, Exact(623.0L));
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
    // 0.1 and 1.0000001, each rounded to 64 bits.
    tavrolin::Working value = Exact(0xC.CCCCCCCCCCCCCCDp-7L);
    const tavrolin::Working factor = Exact(0x8.00000D6BF94D5E5p-3L);
    for (auto _ : bench) {
        StoreSixByteReal(stored, value);
        value = LoadSixByteReal(stored) * factor;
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
