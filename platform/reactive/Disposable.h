#pragma once
// The handle of one subscription. The reactive layer stands in for the platform's
// reactive-streams library: synchronous subjects, properties, a few operators and a message
// bus, for the main thread only (nothing here is thread-safe); the only scheduler is the main
// loop, used by Delay and ThrottleFrame.

#include <functional>

namespace Platform {

class CompositeDisposable;

// Ends a subscription (or any other registration) when disposed or destroyed. Move-only;
// an empty handle disposes nothing.
class [[nodiscard]] Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::function<void()> onDispose);
    ~Disposable();

    Disposable(Disposable&& other) noexcept;
    // Disposes what this handle held before taking the other's.
    Disposable& operator=(Disposable&& other) noexcept;
    Disposable(const Disposable&) = delete;
    Disposable& operator=(const Disposable&) = delete;

    // Idempotent; later calls do nothing.
    void Dispose();
    bool IsEmpty() const { return !onDispose_; }

    // Hands the subscription to the holder, which ends it with its own Dispose or Clear.
    void AddTo(CompositeDisposable& holder) &&;

private:
    std::function<void()> onDispose_;
};

}  // namespace Platform
