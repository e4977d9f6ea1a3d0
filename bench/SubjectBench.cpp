// Delivery cost of the reactive layer: one publication to N subscribers, reported per
// subscriber (the "per_subscriber" counter, in seconds).

#include <benchmark/benchmark.h>

#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Subject.h"

namespace {

void PerSubscriber(benchmark::State& state, int subscribers) {
    state.counters["per_subscriber"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * subscribers,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void SubjectDelivery(benchmark::State& state) {
    const int subscribers = static_cast<int>(state.range(0));
    Platform::Subject<int> subject;
    std::vector<Platform::Disposable> subscriptions;
    long sink = 0;
    for (int i = 0; i < subscribers; ++i)
        subscriptions.push_back(subject.Subscribe([&sink](int value) { sink += value; }));
    int value = 0;
    for (auto _ : state) {
        subject.OnNext(++value);
    }
    benchmark::DoNotOptimize(sink);
    PerSubscriber(state, subscribers);
}
BENCHMARK(SubjectDelivery)->Arg(1)->Arg(8)->Arg(64);

// The chronometer's per-frame publication: a forced notify of a float property.
void PropertyForcedNotify(benchmark::State& state) {
    const int subscribers = static_cast<int>(state.range(0));
    Platform::ReactiveProperty<float> deltaTime(0.0f);
    std::vector<Platform::Disposable> subscriptions;
    float sink = 0.0f;
    for (int i = 0; i < subscribers; ++i)
        subscriptions.push_back(deltaTime.Subscribe([&sink](float value) { sink += value; }));
    for (auto _ : state) {
        deltaTime.SetValueAndForceNotify(0.016f);
    }
    benchmark::DoNotOptimize(sink);
    PerSubscriber(state, subscribers);
}
BENCHMARK(PropertyForcedNotify)->Arg(1)->Arg(8)->Arg(64);

}  // namespace
