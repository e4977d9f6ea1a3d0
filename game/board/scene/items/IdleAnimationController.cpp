/*
 * Takes the loop length from the first animation started and sets later ones to the shared clock's
 * current time.
 */
#include "game/board/scene/items/IdleAnimationController.h"

namespace Tarnwell::Game::Board {

void IdleAnimationController::Advance(float seconds) {
    if (duration_ == 0.0f) return;
    currentTime_ += seconds;
    // Subtracting keeps the overshoot: with a length of 2, 1.9 plus 0.2 wraps to 0.1.
    if (currentTime_ >= duration_) currentTime_ -= duration_;
}

void IdleAnimationController::StartItemAnimation(Platform::TrackEntry& track) {
    if (duration_ != 0.0f) {
        track.SetTrackTime(currentTime_);
    } else {
        duration_ = track.Duration();
    }
}

}  // namespace Tarnwell::Game::Board
