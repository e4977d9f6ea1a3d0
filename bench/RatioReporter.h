#pragma once
// The console's report, keeping each benchmark's times so that a program can print how one
// benchmark compares with its reference measured in the same run:
//   int main(int argc, char** argv) {
//       return RunWithRatios(argc, argv, {{"load / bare parse (CPU)", "BM_Load", "BM_Parse",
//                                          RatioOf::Cpu}});
//   }
// With repetitions the median stands for them all.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace BenchRatios {

enum class RatioOf { Real, Cpu };

struct Ratio {
    std::string label;
    std::string measured;
    std::string reference;
    RatioOf of = RatioOf::Real;
};

class RatioReporter final : public benchmark::ConsoleReporter {
public:
    struct Times {
        double real = 0;
        double cpu = 0;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            // Without the aggregate's suffix: the ratio names the benchmark.
            const std::string name = run.run_name.str();
            if (aggregate) medians_.insert(name);
            if (!aggregate && medians_.contains(name)) continue;
            times_[name] = Times{run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    const Times* Find(const std::string& name) const {
        const auto found = times_.find(name);
        return found == times_.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Times> times_;
    std::set<std::string> medians_;
};

inline int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Ratio& ratio : ratios) {
        const RatioReporter::Times* measured = reporter.Find(ratio.measured);
        const RatioReporter::Times* reference = reporter.Find(ratio.reference);
        if (measured == nullptr || reference == nullptr) continue;
        const double over = ratio.of == RatioOf::Cpu ? reference->cpu : reference->real;
        const double under = ratio.of == RatioOf::Cpu ? measured->cpu : measured->real;
        if (over > 0.0) std::printf("%s: %.2f\n", ratio.label.c_str(), under / over);
    }
    return 0;
}

}  // namespace BenchRatios
