/*
 * Times one effect by counting down the particle duration from Play, frame by frame, then notifies
 * observers and hands itself back to its owner.
 */
#include "game/board/scene/effects/EffectController.h"

#include <cmath>

#include "game/board/scene/effects/BaseEffectsController.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/FrameTime.h"

namespace Tarnwell::Game::Board {

void EffectController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("particleSystem", particleSystem);
}

void EffectController::Play() {
    Platform::ParticleSystem* particles = particleSystem.Get();
    if (particles != nullptr) particles->Play();
    const double duration = particles != nullptr ? particles->Duration() : 0.0;
    // Cut to whole milliseconds: 1.2345 s becomes 1.234 s. Without particles it is 0, so the first
    // Advance ends the play.
    remaining_ = std::trunc(duration * 1000.0) / 1000.0;
    playing_ = true;
}

void EffectController::Advance(double seconds) {
    if (!playing_) return;
    remaining_ -= seconds;
    // The tolerance absorbs rounding: 1.0 less ten steps of 0.1 leaves about 1e-16, which must
    // count as finished.
    if (remaining_ > 1e-9) return;
    playing_ = false;
    if (onComplete_.HasObservers()) onComplete_.OnNext();
    if (owner_ != nullptr) owner_->ReleaseEffect(*this);
}

void EffectController::Update(const Platform::FrameTime& time) {
    Advance(time.deltaTime);
}

}  // namespace Tarnwell::Game::Board
