// Cost of resuming a task on the main loop: one suspension, one frame, one resumption.

#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/async/CompletionSource.h"
#include "platform/async/Delay.h"
#include "platform/async/MainLoop.h"
#include "platform/async/Task.h"

using namespace Platform;

namespace {

Task<> ResumeEachFrame(const bool* stop, std::int64_t* resumes) {
    while (!*stop) {
        co_await NextFrame();
        ++*resumes;
    }
}

Task<int> AwaitSource(CompletionSource<int> source) {
    co_return co_await source.GetTask() + 1;
}

Task<int> Leaf(int value) {
    co_return value;
}

Task<int> AwaitCompletedChain(int depth) {
    int sum = 0;
    for (int i = 0; i < depth; ++i) sum += co_await Leaf(i);
    co_return sum;
}

}  // namespace

// A long-lived coroutine awaiting NextFrame, resumed by one frame per iteration.
static void BM_ResumeOnNextFrame(benchmark::State& state) {
    MainLoop loop(1);
    MainLoop::Scope scope(loop);
    bool stop = false;
    std::int64_t resumes = 0;
    Task<> task = ResumeEachFrame(&stop, &resumes);
    for (auto _ : state) loop.RunFrame(1.0 / 60.0);
    stop = true;
    loop.RunFrame(1.0 / 60.0);
    if (!task.IsCompleted() || resumes < state.iterations()) state.SkipWithError("not resumed");
    state.SetItemsProcessed(resumes);
}
BENCHMARK(BM_ResumeOnNextFrame);

// A fresh completion source each iteration: await it, set it, run the frame.
static void BM_ResumeOnCompletionSource(benchmark::State& state) {
    MainLoop loop(1);
    MainLoop::Scope scope(loop);
    int value = 0;
    for (auto _ : state) {
        CompletionSource<int> source;
        Task<int> waiter = AwaitSource(source);
        source.TrySetResult(value);
        loop.RunFrame(1.0 / 60.0);
        value = waiter.Result();
    }
    benchmark::DoNotOptimize(value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ResumeOnCompletionSource);

// Awaiting tasks that have already ended: the inline path, per await.
static void BM_AwaitCompletedTask(benchmark::State& state) {
    constexpr int depth = 64;
    for (auto _ : state) {
        Task<int> task = AwaitCompletedChain(depth);
        benchmark::DoNotOptimize(task.Result());
    }
    state.SetItemsProcessed(state.iterations() * depth);
}
BENCHMARK(BM_AwaitCompletedTask);
