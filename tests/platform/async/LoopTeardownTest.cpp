// The end of a loop with tasks still waiting: the frames of dropped tasks are destroyed with
// what they await and what they hold, and no task code runs while that happens.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "platform/async/CompletionSource.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
#include "platform/async/MainLoop.h"
#include "platform/async/RunOnThreadPool.h"
#include "platform/async/Task.h"
#include "platform/async/WhenAll.h"

namespace Platform {
namespace {

struct Held {};

// Completes its source when destroyed, as a gate released by a frame's local does.
struct ReleasesOnDestroy {
    CompletionSource<> source;
    ~ReleasesOnDestroy() { source.TrySetResult(); }
};

Task<> AwaitSource(CompletionSource<> source, std::shared_ptr<Held> held, bool* resumed) {
    co_await source.GetTask();
    *resumed = true;
    held.reset();
}

// A chain: the dropped root awaits a child that waits on a never-completed source.
Task<> Root(CompletionSource<> source, std::shared_ptr<Held> held, bool* resumed) {
    Task<> child = AwaitSource(source, held, resumed);
    co_await child;
    *resumed = true;
}

Task<> HoldsGate(CompletionSource<> gate, CompletionSource<> never) {
    ReleasesOnDestroy release{gate};
    co_await never.GetTask();
}

// The waiter starts first, so the gate's holder is destroyed first, while the waiter lives.
Task<> WaiterThenHolder(CompletionSource<> gate, bool* resumed) {
    Task<> waiter = AwaitSource(gate, std::make_shared<Held>(), resumed);
    Task<> holder = HoldsGate(gate, CompletionSource<>());
    co_await holder;
}

Task<> WaitsLong(std::shared_ptr<Held> held) {
    co_await Delay(1000.0);
    co_await NextFrame();
    held.reset();
}

TEST(LoopTeardownTest, DroppedTasksStillWaitingAreDestroyedWithWhatTheyHold) {
    std::weak_ptr<Held> chain;
    std::weak_ptr<Held> timed;
    bool resumed = false;
    {
        MainLoop loop(1);
        MainLoop::Scope scope(loop);
        auto held = std::make_shared<Held>();
        chain = held;
        Forget(Root(CompletionSource<>(), std::move(held), &resumed));
        auto waiting = std::make_shared<Held>();
        timed = waiting;
        Forget(WaitsLong(std::move(waiting)));
        loop.RunFrame(0.1);
        EXPECT_EQ(loop.DetachedCount(), 2U) << "only the roots are detached";
        EXPECT_FALSE(chain.expired());
    }
    EXPECT_TRUE(chain.expired());
    EXPECT_TRUE(timed.expired());
    EXPECT_FALSE(resumed);
}

TEST(LoopTeardownTest, ACompletionMadeByADestroyedFrameResumesNobody) {
    bool resumed = false;
    {
        MainLoop loop(1);
        MainLoop::Scope scope(loop);
        Forget(WaiterThenHolder(CompletionSource<>(), &resumed));
        loop.RunFrame(0.1);
    }
    EXPECT_FALSE(resumed);
}

TEST(LoopTeardownTest, AJobStillRunningOnAWorkerNeitherResumesNorLeaksItsWaiter) {
    std::atomic<bool> release{false};
    std::weak_ptr<Held> held;
    bool resumed = false;
    {
        MainLoop loop(1);
        MainLoop::Scope scope(loop);
        auto value = std::make_shared<Held>();
        held = value;
        auto body = [](std::atomic<bool>* gate, std::shared_ptr<Held> kept, bool* done) -> Task<> {
            co_await RunOnThreadPool([gate] {
                while (!gate->load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return 1;
            });
            kept.reset();
            *done = true;
        };
        Forget(body(&release, std::move(value), &resumed));
        loop.RunFrame(0.1);
        // The job finishes while the loop joins its workers, after the frame was let go.
        std::thread([&release] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            release = true;
        }).detach();
    }
    EXPECT_TRUE(held.expired());
    EXPECT_FALSE(resumed);
}

TEST(LoopTeardownTest, FinishedDroppedTasksLeaveNothingForTheEnd) {
    MainLoop loop(1);
    MainLoop::Scope scope(loop);
    CompletionSource<> source;
    bool resumed = false;
    Forget(AwaitSource(source, std::make_shared<Held>(), &resumed));
    EXPECT_EQ(loop.DetachedCount(), 1U);
    source.TrySetResult();
    EXPECT_TRUE(resumed);
    EXPECT_EQ(loop.DetachedCount(), 0U);
}

}  // namespace
}  // namespace Platform
