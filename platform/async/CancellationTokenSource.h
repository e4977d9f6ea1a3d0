#pragma once
// The owning side of a cancellation. Cancel runs the tokens' callbacks synchronously, in
// registration order. Destroying a source does not cancel it, and drops a pending
// CancelAfter. Main thread only.

#include <memory>

#include "platform/async/CancellationState.h"
#include "platform/async/CancellationToken.h"

namespace Platform {

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;

    CancellationToken Token() const { return CancellationToken(state_); }
    bool IsCancellationRequested() const { return state_ && state_->IsCancellationRequested(); }
    void Cancel();
    // Cancels once the current loop's unscaled clock has advanced by seconds (at once when
    // not positive). A later call replaces the earlier deadline.
    void CancelAfter(double seconds);

private:
    std::shared_ptr<Internal::CancellationState> state_;
    // Identifies the latest CancelAfter; older timers and those of a dead source do nothing.
    std::shared_ptr<int> deadline_;
};

}  // namespace Platform
