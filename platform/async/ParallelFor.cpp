#include "platform/async/ParallelFor.h"

#include <latch>

#include "platform/async/MainLoop.h"
#include "platform/async/ThreadPool.h"

namespace Platform {

void ParallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    MainLoop* loop = MainLoop::TryCurrent();
    if (loop == nullptr || count < 2) {
        for (std::size_t i = 0; i < count; ++i) work(i);
        return;
    }
    std::latch done(static_cast<std::ptrdiff_t>(count));
    ThreadPool& workers = loop->Workers();
    for (std::size_t i = 0; i < count; ++i) {
        workers.Submit([&work, &done, i] {
            work(i);
            done.count_down();
        });
    }
    done.wait();
}

}  // namespace Platform
