#include "platform/async/CancellationTokenSource.h"

#include "platform/async/MainLoop.h"

namespace Platform {

CancellationTokenSource::CancellationTokenSource()
    : state_(std::make_shared<Internal::CancellationState>()) {}

void CancellationTokenSource::Cancel() {
    // Callbacks may destroy this source; keep the state alive while they run.
    std::shared_ptr<Internal::CancellationState> state = state_;
    if (state) state->Cancel();
}

void CancellationTokenSource::CancelAfter(double seconds) {
    if (!state_ || IsCancellationRequested()) return;
    if (!(seconds > 0.0)) {
        deadline_.reset();
        Cancel();
        return;
    }
    MainLoop& loop = MainLoop::Current();
    deadline_ = std::make_shared<int>(0);
    std::weak_ptr<Internal::CancellationState> state = state_;
    std::weak_ptr<int> deadline = deadline_;
    loop.ScheduleAt(TimeKind::Unscaled, loop.UnscaledTime() + seconds, [state, deadline] {
        if (deadline.expired()) return;
        if (std::shared_ptr<Internal::CancellationState> alive = state.lock()) alive->Cancel();
    });
}

}  // namespace Platform
