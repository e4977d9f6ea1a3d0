#include "platform/async/Delay.h"

#include <coroutine>
#include <cstdint>

namespace Platform {
namespace {

// Lives in the waiting coroutine's frame, so the loop's callbacks may point at it.
class DelayAwaiter {
public:
    DelayAwaiter(double seconds, TimeKind kind, CancellationToken token)
        : seconds_(seconds), kind_(kind), token_(std::move(token)) {}

    bool await_ready() const noexcept { return false; }

    void await_suspend(std::coroutine_handle<> handle) {
        MainLoop& loop = MainLoop::Current();
        handle_ = handle;
        if (!(seconds_ > 0.0) || token_.IsCancellationRequested()) {
            // Due at once: the next frame decides, so the outcome is the token's by then.
            loop.ScheduleNextFrame([this] {
                elapsed_ = !token_.IsCancellationRequested();
                handle_.resume();
            });
            return;
        }
        double now = kind_ == TimeKind::Scaled ? loop.Time() : loop.UnscaledTime();
        timerId_ = loop.ScheduleAt(kind_, now + seconds_, [this] {
            elapsed_ = true;
            handle_.resume();
        });
        MainLoop* captured = &loop;
        registration_ = token_.Register([this, captured] {
            if (captured->CancelTimer(timerId_)) captured->ScheduleNextFrame(handle_);
        });
    }

    bool await_resume() {
        registration_.Dispose();
        return elapsed_;
    }

private:
    double seconds_;
    TimeKind kind_;
    CancellationToken token_;
    std::coroutine_handle<> handle_;
    std::uint64_t timerId_ = 0;
    bool elapsed_ = false;
    CancellationRegistration registration_;
};

// Resumes at the next frame; cancellation needs no callback, the outcome is read then.
class NextFrameAwaiter {
public:
    explicit NextFrameAwaiter(const CancellationToken& token) : token_(token) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) {
        MainLoop::Current().ScheduleNextFrame(handle);
    }
    bool await_resume() const { return !token_.IsCancellationRequested(); }

private:
    const CancellationToken& token_;
};

}  // namespace

Task<bool> Delay(double seconds, TimeKind kind, CancellationToken token) {
    co_return co_await DelayAwaiter(seconds, kind, std::move(token));
}

Task<bool> DelayFrames(int frames, CancellationToken token) {
    for (int frame = 0; frame < frames || frame == 0; ++frame) {
        if (!co_await NextFrameAwaiter(token)) co_return false;
    }
    co_return true;
}

Task<bool> NextFrame(CancellationToken token) {
    co_return co_await NextFrameAwaiter(token);
}

}  // namespace Platform
