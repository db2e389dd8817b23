// SPDX-License-Identifier: GPL-3.0-or-later
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// The benchmarks come from one object file per working format. Besides the
// usual table, this prints each software figure as a fraction of the x87
// one (of the medians, with repetitions), when both formats were built.
namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own reporter does.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) != 0 ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark.
        for (const Run& run : runs) {
            if (!run.error_occurred &&
                (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")) {
                times_[run.run_name.str()] = run.GetAdjustedRealTime();
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::string x87Suffix = "/x87";
        for (const auto& [name, x87Time] : times_) {
            if (name.size() <= x87Suffix.size() ||
                name.compare(name.size() - x87Suffix.size(), x87Suffix.size(), x87Suffix) != 0) {
                continue;
            }
            const std::string base = name.substr(0, name.size() - x87Suffix.size());
            const auto software = times_.find(base + "/software");
            if (software != times_.end() && x87Time > 0) {
                std::printf("%s: software takes %.2f of the x87 time\n", base.c_str(),
                            software->second / x87Time);
            }
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
