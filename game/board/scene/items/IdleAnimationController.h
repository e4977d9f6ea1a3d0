#pragma once
// One clock for the idle animations of the whole board: every idle animation after the first
// starts at the first one's phase, so the items idle in step.

#include "platform/engine/Component.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/skeleton/TrackEntry.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class IdleAnimationController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", IdleAnimationController, "Tarnwell.Runtime")

public:
    void StartItemAnimation(Platform::TrackEntry& track);
    void Advance(float seconds);

    float Duration() const { return duration_; }
    float CurrentTime() const { return currentTime_; }

protected:
    void Update(const Platform::FrameTime& time) override {
        Advance(static_cast<float>(time.deltaTime));
    }

private:
    float duration_ = 0.0f;
    float currentTime_ = 0.0f;
};

}  // namespace Tarnwell::Game::Board
