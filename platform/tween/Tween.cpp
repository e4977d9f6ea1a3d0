#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "platform/log/Log.h"
#include "platform/types/SaturatingCast.h"

namespace Platform {

namespace {

const std::string tag = LogTag("Tween");

// Frame sums such as 0.1 + 0.1 + 0.1 + 0.1 land a hair short of 0.4; count them as there.
constexpr double boundarySlack = 1e-9;
// An endless loop handed a huge time step skips the loops nobody would see.
constexpr double maxLoopCrossings = 100.0;
// The last loop an int counts to with room for one more; an endless tween stays there.
constexpr double lastCountedLoop = std::numeric_limits<int>::max() - 1.0;

}  // namespace

Tween::Tween(double duration) : duration_(duration > 0.0 ? duration : 0.0) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay_ = seconds > 0.0 ? seconds : 0.0;
    return *this;
}

Tween& Tween::SetTimeKind(TimeKind kind) {
    timeKind_ = kind;
    return *this;
}

Tween& Tween::SetTarget(TweenTarget target) {
    target_ = std::move(target);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    onStart_ = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback) {
    onKill_ = std::move(callback);
    return *this;
}

double Tween::FullDuration() const {
    return loops_ < 0 ? -1.0 : delay_ + duration_ * loops_;
}

void Tween::Kill(bool complete) {
    if (complete) {
        Complete();
        return;
    }
    if (phase_ != Phase::Playing) return;
    Finish(false);
}

void Tween::Complete() {
    if (phase_ != Phase::Playing || nested_) return;
    if (!started_) {
        Begin();
        if (phase_ != Phase::Playing) return;
    }
    loop_ = LastLoop();
    position_ = duration_ * (loop_ + 1);
    RenderLoop(1.0, loop_);
    if (phase_ != Phase::Playing) return;
    Invoke(onStepComplete_);
    if (phase_ != Phase::Playing) return;
    Finish(true);
}

Task<bool> Tween::AwaitEnd() {
    if (!end_) {
        end_.emplace();
        if (result_) end_->TrySetResult(*result_);
    }
    return end_->GetTask();
}

void Tween::Advance(double seconds) {
    if (phase_ != Phase::Playing || std::isnan(seconds)) return;
    if (!IsAlive()) {
        Kill();
        return;
    }
    if (paused_) return;
    if (!started_) {
        delayElapsed_ += seconds;
        if (delayElapsed_ < delay_) return;
        seconds = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
        Begin();
        if (phase_ != Phase::Playing) return;
    }
    GoTo(position_ + seconds);
}

void Tween::ApplyAtOnce() {
    if (duration_ > 0.0 || delay_ > 0.0 || started_ || phase_ != Phase::Playing) return;
    Begin();
    if (phase_ != Phase::Playing) return;
    RenderLoop(1.0, LastLoop());
    appliedAtOnce_ = true;
}

void Tween::DriveNested(double position) {
    if (phase_ != Phase::Playing || position < delay_) return;
    if (!started_) {
        Begin();
        if (phase_ != Phase::Playing) return;
    }
    GoTo(position - delay_);
}

void Tween::RewindNested() {
    if (!started_ || phase_ == Phase::Killed) return;
    phase_ = Phase::Playing;
    loop_ = 0;
    position_ = 0.0;
    Rewind();
}

void Tween::ResolveEnd(bool completed) {
    result_ = completed;
    if (end_) end_->TrySetResult(completed);
}

void Tween::Begin() {
    started_ = true;
    Startup();
    Invoke(onStart_);
}

void Tween::GoTo(double position) {
    position_ = position;
    if (duration_ <= 0.0) {
        loop_ = LastLoop();
        RenderLoop(1.0, loop_);
        if (phase_ != Phase::Playing) return;
        Invoke(onUpdate_);
        if (phase_ != Phase::Playing) return;
        Invoke(onStepComplete_);
        if (phase_ != Phase::Playing) return;
        Finish(true);
        return;
    }
    const double passed =
        std::min(std::floor(position_ / duration_ + boundarySlack), lastCountedLoop);
    if (passed - loop_ > maxLoopCrossings) {
        double skipTo = passed - 1.0;
        if (loops_ > 0) skipTo = std::min(skipTo, static_cast<double>(loops_ - 1));
        if (skipTo > loop_) {
            loop_ = SaturatingCast<int>(skipTo);
            BeginLoop();
            if (phase_ != Phase::Playing) return;
        }
    }
    while (loop_ < passed) {
        RenderLoop(1.0, loop_);
        if (phase_ != Phase::Playing) return;
        Invoke(onStepComplete_);
        if (phase_ != Phase::Playing) return;
        if (loops_ >= 0 && loop_ + 1 >= loops_) {
            Finish(true);
            return;
        }
        ++loop_;
        BeginLoop();
        if (phase_ != Phase::Playing) return;
    }
    RenderLoop(std::clamp((position_ - loop_ * duration_) / duration_, 0.0, 1.0), loop_);
    if (phase_ != Phase::Playing) return;
    Invoke(onUpdate_);
}

void Tween::RenderLoop(double fraction, int loop) {
    const bool backwards = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    Render(backwards ? 1.0 - fraction : fraction);
}

void Tween::Finish(bool completed) {
    phase_ = completed ? Phase::Completed : Phase::Killed;
    Invoke(completed ? onComplete_ : onKill_);
    if (!nested_) ResolveEnd(completed);
    Finished(completed);
}

int Tween::LastLoop() const {
    return loops_ > 0 ? loops_ - 1 : loop_;
}

void Tween::Invoke(std::function<void()>& slot) {
    if (!slot) return;
    // Moved out while it runs, so a callback may replace itself safely.
    std::function<void()> callback = std::move(slot);
    try {
        callback();
    } catch (const std::exception& error) {
        Log::Error(tag + "A tween callback failed: " + error.what());
    } catch (...) {
        Log::Error(tag + "A tween callback failed");
    }
    if (!slot) slot = std::move(callback);
}

}  // namespace Platform
