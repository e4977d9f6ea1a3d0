#pragma once
// The observing side of a cancellation: cheap to copy, valid after its source is destroyed.
// The default token never cancels. IsCancellationRequested may be asked from any thread;
// Register and everything else belong to the main thread.

#include <functional>
#include <memory>

#include "platform/async/CancellationRegistration.h"
#include "platform/async/CancellationState.h"

namespace Platform {

class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool IsCancellationRequested() const { return state_ && state_->IsCancellationRequested(); }
    bool CanBeCanceled() const { return state_ != nullptr; }
    // Throws OperationCanceledException once cancellation is requested.
    void ThrowIfCancellationRequested() const;

    // The callback runs when cancellation is requested, or at once if it already was.
    CancellationRegistration Register(std::function<void()> callback) const;

    friend bool operator==(const CancellationToken&, const CancellationToken&) = default;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<Internal::CancellationState> state)
        : state_(std::move(state)) {}

    std::shared_ptr<Internal::CancellationState> state_;
};

}  // namespace Platform
