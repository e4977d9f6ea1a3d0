#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "platform/async/ThreadPool.h"

using namespace Platform;

namespace {

// Every thread of the pool comes up and takes jobs: as many jobs as threads, each waiting
// for all the others to be running, end only if each runs on a thread of its own.
TEST(ThreadPool, EveryThreadTakesJobs) {
    for (const unsigned size : {1u, 2u, 8u}) {
        std::mutex mutex;
        std::condition_variable arrived;
        std::set<std::thread::id> threads;
        std::atomic<unsigned> done{0};
        {
            ThreadPool pool(size);
            EXPECT_EQ(pool.Size(), size);
            for (unsigned i = 0; i < size; ++i) {
                pool.Submit([&] {
                    std::unique_lock lock(mutex);
                    threads.insert(std::this_thread::get_id());
                    arrived.notify_all();
                    arrived.wait_for(lock, std::chrono::seconds(10),
                                     [&] { return threads.size() == size; });
                    ++done;
                });
            }
        }
        EXPECT_EQ(threads.size(), size) << "pool of " << size;
        EXPECT_EQ(done.load(), size);
    }
}

// A pool let go at once, while its first thread may still be starting the others, joins them
// all after the queued jobs.
TEST(ThreadPool, APoolLetGoAtOnceRunsItsJobsAndJoins) {
    for (int i = 0; i < 50; ++i) {
        std::atomic<int> runs{0};
        {
            ThreadPool pool(8);
            pool.Submit([&] { ++runs; });
        }
        ASSERT_EQ(runs.load(), 1);
        { ThreadPool idle(8); }
    }
}

}  // namespace
