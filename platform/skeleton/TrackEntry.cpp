#include "platform/skeleton/TrackEntry.h"

#include <cmath>

namespace Platform {

TrackEntry::TrackEntry(const AnimationData& animation, int track, bool loop)
    : animation_(&animation), track_(track), loop_(loop) {}

void TrackEntry::SetTrackTime(float seconds) {
    trackTime_ = seconds > 0.0f ? seconds : 0.0f;
    lastTime_ = trackTime_ > 0.0f ? trackTime_ : -1.0f;
    completed_ = !loop_ && trackTime_ >= animation_->duration && lastTime_ >= 0.0f;
}

float TrackEntry::AnimationTime() const {
    const float duration = animation_->duration;
    if (duration <= 0.0f) return 0.0f;
    if (loop_) return std::fmod(trackTime_, duration);
    return trackTime_ < duration ? trackTime_ : duration;
}

void TrackEntry::EndSubscriptions() {
    onEvent_.Dispose();
    onComplete_.Dispose();
    onDispose_.Dispose();
}

void TrackEntry::SetTimeScale(float scale) {
    timeScale_ = scale > 0.0f ? scale : 0.0f;
}

}  // namespace Platform
