// Masked arithmetic: each result unmasks both operands and masks the sum under a fresh key.
#include <benchmark/benchmark.h>

#include "common/masked/PDouble.h"
#include "common/masked/PInt.h"
#include "common/masked/PLong.h"

using namespace ZazeZode::Common;

namespace {

template <class Masked, class Plain>
void MaskedAdd(benchmark::State& state) {
    Masked total = Plain(0);
    const Masked step = Plain(3);
    for (auto _ : state) {
        total = total + step;
        benchmark::DoNotOptimize(total);
    }
}

void PLongAdd(benchmark::State& state) {
    MaskedAdd<PLong, std::int64_t>(state);
}
void PIntAdd(benchmark::State& state) {
    MaskedAdd<PInt, std::int32_t>(state);
}
void PDoubleAdd(benchmark::State& state) {
    MaskedAdd<PDouble, double>(state);
}

void PlainAdd(benchmark::State& state) {
    std::int64_t total = 0;
    for (auto _ : state) {
        total = total + 3;
        benchmark::DoNotOptimize(total);
    }
}

}  // namespace

BENCHMARK(PLongAdd);
BENCHMARK(PIntAdd);
BENCHMARK(PDoubleAdd);
BENCHMARK(PlainAdd);
