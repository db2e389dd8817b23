// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a number's text of any length: the time should grow in step with
// the text, not with its square. Texts of digits before and after the
// point, and a tie decided by a digit at the far end.
#include "entry/NumberReader.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

void Read(benchmark::State& bench, const std::string& text) {
    for (auto _ : bench) {
        benchmark::DoNotOptimize(tavrolin::ReadNumber(text));
    }
    bench.SetComplexityN(static_cast<benchmark::IterationCount>(text.size()));
    bench.SetBytesProcessed(static_cast<std::int64_t>(bench.iterations() * text.size()));
}

void ReadFraction(benchmark::State& bench) {
    Read(bench, "0." + std::string(static_cast<std::size_t>(bench.range(0)), '3'));
}

void ReadInteger(benchmark::State& bench) {
    Read(bench, std::string(static_cast<std::size_t>(bench.range(0)), '7') + "e-" +
                    std::to_string(bench.range(0)));
}

void ReadTieDecidedFarOut(benchmark::State& bench) {
    Read(bench, "1.0000000000000000000542101086242752217003726400434970855712890625" +
                    std::string(static_cast<std::size_t>(bench.range(0)), '0') + "1");
}

// From a value's length to 8 million characters, the length of a text
// pasted by mistake or by malice.
BENCHMARK(ReadFraction)->RangeMultiplier(8)->Range(8, 8 << 20)->Complexity();
BENCHMARK(ReadInteger)->RangeMultiplier(8)->Range(8, 8 << 20)->Complexity();
BENCHMARK(ReadTieDecidedFarOut)->RangeMultiplier(8)->Range(8, 8 << 20)->Complexity();

} // namespace

BENCHMARK_MAIN();
