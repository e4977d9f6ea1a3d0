#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/RunOnThreadPool.h"
#include "platform/log/LogCapture.h"
#include "tests/support/LoopFixture.h"

using namespace Platform;
using TestSupport::LoopTest;

namespace {

struct Observed {
    std::thread::id workThread;
    std::thread::id resumeThread;
    int value = 0;
};

Task<> WorkAndRecord(Observed* observed) {
    observed->value = co_await RunOnThreadPool([observed] {
        observed->workThread = std::this_thread::get_id();
        return 42;
    });
    observed->resumeThread = std::this_thread::get_id();
}

// Lets a test hold a job on its worker until released.
struct Gate {
    std::atomic<bool> open{false};
    std::atomic<bool> finished{false};
    void Wait() {
        while (!open.load()) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
};

}  // namespace

TEST_F(LoopTest, WorkRunsOnAWorkerAndResumesOnTheMainThread) {
    Observed observed;
    Task<> task = WorkAndRecord(&observed);
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    task.Result();
    EXPECT_EQ(observed.value, 42);
    EXPECT_NE(observed.workThread, std::this_thread::get_id());
    EXPECT_EQ(observed.resumeThread, std::this_thread::get_id());
}

TEST_F(LoopTest, WorkerExceptionsAndVoidResultsComeBack) {
    Task<int> failing = RunOnThreadPool([]() -> int { throw std::runtime_error("on worker"); });
    std::atomic<int> runs{0};
    Task<> nothing = RunOnThreadPool([&runs] { ++runs; });
    auto owned = std::make_unique<int>(8);
    Task<int> moveOnly = RunOnThreadPool([value = std::move(owned)] { return *value; });
    ASSERT_TRUE(RunUntil(
        [&] { return failing.IsCompleted() && nothing.IsCompleted() && moveOnly.IsCompleted(); }));
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_NO_THROW(nothing.Result());
    EXPECT_EQ(runs.load(), 1);
    EXPECT_EQ(moveOnly.Result(), 8);
}

TEST_F(LoopTest, CancelledWaitEndsWhileTheWorkStillRuns) {
    auto gate = std::make_shared<Gate>();
    CancellationTokenSource source;
    Task<std::shared_ptr<int>> task = RunOnThreadPool(
        [gate] {
            gate->Wait();
            gate->finished = true;
            return std::make_shared<int>(1);
        },
        source.Token());
    Frame();
    source.Cancel();
    EXPECT_FALSE(task.IsCompleted());
    Frame();
    ASSERT_TRUE(task.IsCanceled());
    EXPECT_THROW(task.Result(), OperationCanceledException);

    gate->open = true;
    ASSERT_TRUE(RunUntil([&] { return gate->finished.load() && loop_.PendingCount() == 0; }));
    Frame();  // the late result is dropped on the main thread
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(LoopTest, AlreadyCancelledTokenKeepsTheWorkFromRunning) {
    CancellationTokenSource source;
    source.Cancel();
    std::atomic<bool> ran{false};
    Task<> task = RunOnThreadPool([&ran] { ran = true; }, source.Token());
    EXPECT_TRUE(task.IsCanceled());
    Frames(3);
    EXPECT_FALSE(ran.load());
}

TEST_F(LoopTest, WorkMayPollTheTokenFromItsThread) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    auto gate = std::make_shared<Gate>();
    Task<bool> task = RunOnThreadPool(
        [gate, token] {
            gate->Wait();
            token.ThrowIfCancellationRequested();
            return true;
        },
        CancellationToken{});
    source.Cancel();
    gate->open = true;
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsCanceled());
}

TEST(RunOnThreadPoolLifetime, LoopDestroyedWithWorkInFlight) {
    // The loop joins its workers first; the late result must not touch freed memory.
    auto gate = std::make_shared<Gate>();
    std::shared_ptr<int> observed;
    {
        MainLoop loop(1);
        MainLoop::Scope scope(loop);
        CancellationTokenSource source;
        Task<std::shared_ptr<int>> task = RunOnThreadPool(
            [gate] {
                gate->Wait();
                return std::make_shared<int>(2);
            },
            source.Token());
        source.Cancel();
        loop.RunFrame(0.25);
        EXPECT_TRUE(task.IsCanceled());
        gate->open = true;
    }
    SUCCEED();
}
