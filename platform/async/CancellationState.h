#pragma once
// The state a cancellation source shares with its tokens, so a token stays valid after its
// source is gone. The flag may be read from any thread (work on the pool polls it);
// callbacks are registered, removed and run on the main thread only.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>

namespace Platform::Internal {

class CancellationState {
public:
    bool IsCancellationRequested() const { return canceled_.load(std::memory_order_acquire); }

    // Returns 0 when cancellation was already requested; the callback has then run at once.
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);
    // Runs the callbacks once, in registration order; one that throws is logged and the rest
    // still run. A callback removed by an earlier one is not run.
    void Cancel();

private:
    static void RunCallback(std::function<void()>& callback) noexcept;

    std::atomic<bool> canceled_{false};
    std::map<std::uint64_t, std::function<void()>> callbacks_;
    std::uint64_t nextId_ = 1;
};

}  // namespace Platform::Internal
