#include "platform/async/CancellationState.h"

#include <exception>

#include "platform/async/ExceptionMessage.h"
#include "platform/log/Log.h"

namespace Platform::Internal {

std::uint64_t CancellationState::Add(std::function<void()> callback) {
    if (IsCancellationRequested()) {
        RunCallback(callback);
        return 0;
    }
    std::uint64_t id = nextId_++;
    callbacks_.emplace(id, std::move(callback));
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    callbacks_.erase(id);
}

void CancellationState::Cancel() {
    if (canceled_.exchange(true, std::memory_order_acq_rel)) return;
    // Take one at a time: a callback may remove later ones or destroy their owners.
    while (!callbacks_.empty()) {
        auto first = callbacks_.begin();
        std::function<void()> callback = std::move(first->second);
        callbacks_.erase(first);
        RunCallback(callback);
    }
}

void CancellationState::RunCallback(std::function<void()>& callback) noexcept {
    try {
        callback();
    } catch (...) {
        Log::Error(LogTag("Cancellation") +
                   "Callback failed: " + ExceptionMessage(std::current_exception()));
    }
}

}  // namespace Platform::Internal
