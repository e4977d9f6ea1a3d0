#pragma once

#include <cstddef>
#include <memory>

#include "game/board/model/slots/SlotId.h"
#include "game/board/scene/effects/EffectController.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/engine/ObjectPool.h"
#include "platform/reactive/Disposable.h"

namespace Platform {
class Transform;
}

namespace Tarnwell::Game::Board {

class MainFieldController;

// Plays one kind of effect at a slot when the board model reports an event there. Effects
// come from a pool under this object, each scaled by its slot and returned once played; a
// steady stream of events makes nothing new.
class BaseEffectsController : public Platform::Component {
public:
    BaseEffectsController();
    ~BaseEffectsController() override;

    Platform::ComponentRef<EffectController> effectController;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // No effect when the loaded field has no such slot.
    void Play(const SlotId& slotId);
    void PlayAt(const Platform::Transform& slot);
    void ReleaseEffect(EffectController& effect);

    std::size_t Playing() const { return playing_; }
    std::size_t Created() const { return pool_ ? pool_->CountCreated() : 0; }
    // Makes the pool when not made yet (Start does it otherwise).
    void CreatePool();

protected:
    void Start() override;
    void OnDestroy() override;
    // The subscription to the kind's source, for the component's lifetime.
    virtual Platform::Disposable Subscribe() = 0;

private:
    using Ref = Platform::ComponentRef<EffectController>;

    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<MainFieldController> fieldController_;
    std::unique_ptr<Platform::ObjectPool<Ref>> pool_;
    Platform::Disposable source_;
    std::size_t playing_ = 0;
};

}  // namespace Tarnwell::Game::Board
