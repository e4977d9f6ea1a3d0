#include "platform/async/ThreadPool.h"

namespace Platform {

// The first thread starts the others before it takes jobs: the caller, often the main thread
// in the middle of a start, makes one thread instead of all. The list has its size from the
// start; only the first thread fills it, and the pool's end reads it after joining that one.
ThreadPool::ThreadPool(unsigned threads) {
    if (threads == 0) threads = 1;
    threads_.resize(threads);
    threads_.front() = std::thread([this] {
        for (std::size_t i = 1; i < threads_.size(); ++i) {
            threads_[i] = std::thread([this] { Run(); });
        }
        Run();
    });
}

ThreadPool::~ThreadPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    signal_.notify_all();
    threads_.front().join();
    for (std::size_t i = 1; i < threads_.size(); ++i) threads_[i].join();
}

void ThreadPool::Submit(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    signal_.notify_one();
}

void ThreadPool::Run() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            signal_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

}  // namespace Platform
