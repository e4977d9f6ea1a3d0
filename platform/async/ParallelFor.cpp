#include "platform/async/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/async/MainLoop.h"
#include "platform/async/ThreadPool.h"

namespace Platform {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    MainLoop* loop = MainLoop::TryCurrent();
    if (loop == nullptr || count < 2) {
        for (std::size_t i = 0; i < count; ++i) work(i);
        return;
    }
    // A helper may start after every item is done and this call has returned: it then finds no
    // item left and touches only what it shares.
    struct Shared {
        const std::function<void(std::size_t)>* work;
        std::size_t count;
        std::atomic<std::size_t> next{0};
        std::mutex mutex;
        std::condition_variable finished;
        std::size_t done = 0;

        void Take() {
            std::size_t ran = 0;
            for (std::size_t i = next++; i < count; i = next++) {
                (*work)(i);
                ++ran;
            }
            if (ran == 0) return;
            const std::lock_guard<std::mutex> lock(mutex);
            done += ran;
            if (done == count) finished.notify_all();
        }
    };
    auto shared = std::make_shared<Shared>();
    shared->work = &work;
    shared->count = count;
    const std::size_t helpers = std::min<std::size_t>(count - 1, loop->Workers().Size());
    for (std::size_t i = 0; i < helpers; ++i) loop->Workers().Submit([shared] { shared->Take(); });
    shared->Take();
    std::unique_lock<std::mutex> lock(shared->mutex);
    shared->finished.wait(lock, [&] { return shared->done == count; });
}

}  // namespace Platform
