#pragma once
// A fixed set of worker threads for the pure JSON work that leaves the main thread
// (config loading, state serialisation). Jobs run in submission order per worker queue;
// the pool joins its threads on destruction after finishing queued jobs.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace Platform {

class ThreadPool {
public:
    explicit ThreadPool(unsigned threads);
    ~ThreadPool();
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void Submit(std::function<void()> job);
    unsigned Size() const { return static_cast<unsigned>(threads_.size()); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable signal_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace Platform
