#pragma once

#include "platform/canvas/ParticleSystem.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/reactive/CompositeDisposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Board {

class BaseEffectsController;

// One pooled effect: plays its particles and reports the end once their main duration (in
// whole milliseconds of game time) has passed; its owner then takes it back.
class EffectController final : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.Board", EffectController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::ParticleSystem> particleSystem;

    void VisitFields(Platform::FieldVisitor& fields) override;

    void Play();
    bool IsPlaying() const { return playing_; }
    Platform::Observable<void> OnComplete() const { return onComplete_; }
    // Subscriptions made for the current play.
    Platform::CompositeDisposable& Disp() { return disp_; }
    void Dispose() { disp_.Clear(); }

    void SetOwner(BaseEffectsController* owner) { owner_ = owner; }
    // Moves the play on; Update calls it with the frame's game time.
    void Advance(double seconds);

protected:
    void Update(const Platform::FrameTime& time) override;

private:
    Platform::Subject<void> onComplete_;
    Platform::CompositeDisposable disp_;
    BaseEffectsController* owner_ = nullptr;
    double remaining_ = 0.0;
    bool playing_ = false;
};

}  // namespace Tarnwell::Game::Board
