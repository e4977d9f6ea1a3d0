// Amount texts: the default format across the suffix range, the signed and a custom format.
#include <benchmark/benchmark.h>

#include <string>

#include "common/format/AmountUtils.h"
#include "common/format/DateUtils.h"

using namespace ZazeZode::Common;

namespace {

void ToPrettyStringDefault(benchmark::State& state) {
    const double amounts[] = {999.999, 1500, 1234567, 12.345, 98765432109.0, 1e80};
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = AmountUtils::ToPrettyString(amounts[i++ % std::size(amounts)]);
        benchmark::DoNotOptimize(text);
    }
}

void ToPrettyStringWithSign(benchmark::State& state) {
    for (auto _ : state) {
        std::string text =
            AmountUtils::ToPrettyString(-2500.0, false, AmountUtils::DefaultFormatWithSign);
        benchmark::DoNotOptimize(text);
    }
}

void ToPrettyStringCustomFormat(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = AmountUtils::ToPrettyString(1250.0, false, "{0:0.#}{1}");
        benchmark::DoNotOptimize(text);
    }
}

void BuildHHMMSS(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = DateUtils::BuildHHMMSS(90061.5);
        benchmark::DoNotOptimize(text);
    }
}

}  // namespace

BENCHMARK(ToPrettyStringDefault);
BENCHMARK(ToPrettyStringWithSign);
BENCHMARK(ToPrettyStringCustomFormat);
BENCHMARK(BuildHHMMSS);
