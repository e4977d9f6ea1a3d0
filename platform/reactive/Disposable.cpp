#include "platform/reactive/Disposable.h"

#include <utility>

#include "platform/reactive/CompositeDisposable.h"

namespace Platform {

Disposable::Disposable(std::function<void()> onDispose) : onDispose_(std::move(onDispose)) {}

Disposable::~Disposable() {
    Dispose();
}

Disposable::Disposable(Disposable&& other) noexcept
    : onDispose_(std::exchange(other.onDispose_, nullptr)) {}

Disposable& Disposable::operator=(Disposable&& other) noexcept {
    if (this != &other) {
        Dispose();
        onDispose_ = std::exchange(other.onDispose_, nullptr);
    }
    return *this;
}

void Disposable::Dispose() {
    // Cleared before the call so a re-entrant Dispose from inside it finds nothing to do.
    std::function<void()> onDispose = std::exchange(onDispose_, nullptr);
    if (onDispose) onDispose();
}

void Disposable::AddTo(CompositeDisposable& holder) && {
    holder.Add(std::move(*this));
}

}  // namespace Platform
