#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/async/ParallelFor.h"
#include "platform/async/ThreadPool.h"
#include "tests/support/LoopFixture.h"

using namespace Platform;
using TestSupport::LoopTest;

namespace {

using ParallelForTest = LoopTest;

TEST_F(ParallelForTest, EveryItemRunsOnceBeforeItReturns) {
    for (const std::size_t count :
         {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{257}}) {
        std::vector<std::atomic<int>> runs(count);
        ParallelFor(count, [&](std::size_t i) {
            // Long enough that the workers take some of them.
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            ++runs[i];
        });
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_EQ(runs[i].load(), 1) << "item " << i << " of " << count;
        }
    }
}

TEST_F(ParallelForTest, ItsItemsDoNotWaitBehindBusyWorkers) {
    // Both workers held by jobs that only end after the call has returned.
    std::atomic<bool> open{false};
    std::atomic<int> held{0};
    std::atomic<int> left{0};
    for (int i = 0; i < 2; ++i) {
        loop_.Workers().Submit([&] {
            ++held;
            while (!open.load()) std::this_thread::sleep_for(std::chrono::microseconds(100));
            ++left;
        });
    }
    while (held.load() < 2) std::this_thread::sleep_for(std::chrono::microseconds(100));
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn(16);
    ParallelFor(ranOn.size(), [&](std::size_t i) { ranOn[i] = std::this_thread::get_id(); });
    open = true;
    for (const std::thread::id& thread : ranOn) EXPECT_EQ(thread, caller);
    // The helpers queued behind the held jobs then run, find nothing left and end.
    while (left.load() < 2) std::this_thread::sleep_for(std::chrono::microseconds(100));
}

}  // namespace
