/*
 * Runs one clip at a time on a clock that PlayAnimation resets and Advance moves. PlayAnimation
 * copies the names to watch from the entity's request; Advance tests the clip's event first, then
 * its end, and either may lead to Complete, which marks the request and may start "idle".
 */
#include "game/battle/views/TimedUnitAnimator.h"

#include "game/battle/world/components/AnimationEventInfo.h"
#include "game/battle/world/components/PlayAnimation.h"
#include "platform/ecs/World.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Battle {

void TimedUnitAnimator::PlayAnimation(const std::string& name, bool loop, bool isNextIdle) {
    // clip_ points into clips_, so it is valid only while that vector is unchanged. The first clip
    // of a given name wins.
    clip_ = nullptr;
    for (const TimedClip& clip : clips_) {
        if (clip.name == name) {
            clip_ = &clip;
            break;
        }
    }
    if (clip_ == nullptr) {
        Platform::Log::Warning(Platform::LogTag("TimedUnitAnimator") +
                               "Not found animation: " + name);
    }
    current_ = name;
    duration_ = clip_ != nullptr ? clip_->duration : 0.0f;
    time_ = 0.0f;
    playing_ = true;
    loop_ = loop;
    nextIdle_ = isNextIdle;
    eventPassed_ = false;
    ended_ = false;
    watching_ = false;
    const auto* request = entity_.TryGet<Components::PlayAnimation>();
    if (request == nullptr) return;
    watching_ = true;
    watchedAnimation_ = request->animationName;
    watchedEvent_ = request->eventName;
    entity_.Set<Components::AnimationEventInfo>(0, nullptr, point_);
}

void TimedUnitAnimator::Advance(float seconds) {
    if (!playing_ || ended_) return;
    time_ += seconds;
    const bool hasEvent = clip_ != nullptr && !clip_->eventName.empty();
    if (hasEvent && !eventPassed_ && time_ >= clip_->eventTime) {
        eventPassed_ = true;
        // The first user event ends the watch, whatever its name.
        if (watching_) {
            watching_ = false;
            if (clip_->eventName == watchedEvent_) {
                // Complete may start another animation and reset the clock, so the end test below
                // must not run on the new state.
                Complete();
                return;
            }
        }
    }
    if (time_ < duration_) return;
    if (loop_ && duration_ > 0.0f) {
        // The overshoot is kept: at duration 1.0, a time of 1.1 wraps to 0.1. One call wraps at
        // most once.
        time_ -= duration_;
        eventPassed_ = false;
    } else {
        ended_ = true;
    }
    if (!watching_) return;
    watching_ = false;
    if (current_ == watchedAnimation_) Complete();
}

void TimedUnitAnimator::Complete() {
    if (auto* request = entity_.TryGet<Components::PlayAnimation>()) request->isCompleted = true;
    if (nextIdle_ && !loop_) PlayAnimation("idle", true, true);
}

}  // namespace Tarnwell::Game::Battle
