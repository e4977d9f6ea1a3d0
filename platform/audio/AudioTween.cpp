#include "platform/audio/AudioTween.h"

#include <utility>

#include "platform/async/MainLoop.h"

namespace Platform {

namespace {

// Frame times summed in binary, and durations authored as floats, miss each other by a hair.
constexpr double kTimeEpsilon = 1e-6;

}  // namespace

float EvaluateEase(AudioEase ease, float t) {
    if (t <= 0.0F) return 0.0F;
    if (t >= 1.0F) return 1.0F;
    switch (ease) {
        case AudioEase::InQuart:
            return t * t * t * t;
        case AudioEase::OutQuart: {
            const float u = 1.0F - t;
            return 1.0F - u * u * u * u;
        }
        case AudioEase::Linear:
            break;
    }
    return t;
}

AudioTween::Step AudioTween::To(std::function<float()> from, float to, double duration,
                                std::function<void(float)> set, AudioEase ease) {
    Step step;
    step.duration = duration > 0.0 ? duration : 0.0;
    step.from = std::move(from);
    step.to = to;
    step.set = std::move(set);
    step.ease = ease;
    return step;
}

AudioTween::Step AudioTween::Call(std::function<void()> action) {
    Step step;
    step.action = std::move(action);
    return step;
}

std::shared_ptr<AudioTween> AudioTween::Run(std::vector<Step> steps,
                                            std::function<void()> onComplete) {
    MainLoop& loop = MainLoop::Current();
    auto tween = std::make_shared<AudioTween>(std::move(steps), std::move(onComplete));
    ScheduleTick(loop, tween);
    return tween;
}

void AudioTween::ScheduleTick(MainLoop& loop, std::shared_ptr<AudioTween> tween) {
    loop.ScheduleNextFrame([&loop, tween = std::move(tween)]() mutable {
        if (tween->Tick(loop.UnscaledDeltaTime())) ScheduleTick(loop, std::move(tween));
    });
}

void AudioTween::BeginStep() {
    const Step& step = steps_[current_];
    from_ = step.from ? step.from() : 0.0F;
    begun_ = true;
}

bool AudioTween::Tick(double seconds) {
    if (!active_) return false;
    elapsed_ += seconds;
    while (active_ && current_ < steps_.size()) {
        Step& step = steps_[current_];
        if (step.action) {
            step.action();
        } else {
            if (!begun_) BeginStep();
            const bool done = elapsed_ + kTimeEpsilon >= step.duration;
            const float t = done ? 1.0F : static_cast<float>(elapsed_ / step.duration);
            if (step.set) step.set(from_ + (step.to - from_) * EvaluateEase(step.ease, t));
            if (!done) return true;
            elapsed_ -= step.duration;
            if (elapsed_ < 0.0) elapsed_ = 0.0;
        }
        ++current_;
        begun_ = false;
    }
    if (!active_) return false;  // killed by one of its own steps
    active_ = false;
    if (onComplete_) {
        std::function<void()> complete = std::move(onComplete_);
        complete();
    }
    return false;
}

}  // namespace Platform
