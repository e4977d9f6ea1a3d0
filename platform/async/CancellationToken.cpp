#include "platform/async/CancellationToken.h"

#include "platform/async/OperationCanceledException.h"

namespace Platform {

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_) return {};
    std::uint64_t id = state_->Add(std::move(callback));
    if (id == 0) return {};
    return CancellationRegistration(state_, id);
}

}  // namespace Platform
