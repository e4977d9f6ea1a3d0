#include "platform/reactive/LoopTimers.h"

#include <algorithm>
#include <utility>

namespace Platform::Detail {

LoopTimers::~LoopTimers() {
    CancelAll();
}

void LoopTimers::After(TimeKind kind, double seconds, std::function<void()> action) {
    const double now = kind == TimeKind::Scaled ? loop_->Time() : loop_->UnscaledTime();
    std::weak_ptr<LoopTimers> weak = weak_from_this();
    const std::uint64_t generation = generation_;
    // Assigned right after scheduling; the loop never runs a timer inside ScheduleAt.
    auto id = std::make_shared<std::uint64_t>(0);
    *id =
        loop_->ScheduleAt(kind, now + seconds, [weak, generation, id, action = std::move(action)] {
            std::shared_ptr<LoopTimers> self = weak.lock();
            if (!self || self->generation_ != generation) return;
            std::erase(self->timerIds_, *id);
            action();
        });
    timerIds_.push_back(*id);
}

void LoopTimers::NextFrame(std::function<void()> action) {
    std::weak_ptr<LoopTimers> weak = weak_from_this();
    const std::uint64_t generation = generation_;
    loop_->ScheduleNextFrame([weak, generation, action = std::move(action)] {
        std::shared_ptr<LoopTimers> self = weak.lock();
        if (!self || self->generation_ != generation) return;
        action();
    });
}

void LoopTimers::CancelAll() {
    ++generation_;
    // A loop that is no longer current may be gone; its timers went with it.
    if (MainLoop::TryCurrent() == loop_) {
        for (std::uint64_t id : timerIds_) loop_->CancelTimer(id);
    }
    timerIds_.clear();
}

}  // namespace Platform::Detail
