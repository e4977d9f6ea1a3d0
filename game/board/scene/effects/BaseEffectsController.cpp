/*
 * Turns slot events into pooled effects. Start makes the pool and then asks the derived class to
 * subscribe; its events come in through Play, which finds the slot's transform and passes it to
 * PlayAt. The effect counts down its own time and comes back through ReleaseEffect, which needs
 * the owner set in PlayAt.
 */
#include "game/board/scene/effects/BaseEffectsController.h"

#include "game/board/scene/field/MainFieldController.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Node.h"
#include "platform/engine/Transform.h"

namespace Tarnwell::Game::Board {

BaseEffectsController::BaseEffectsController() = default;

BaseEffectsController::~BaseEffectsController() = default;

void BaseEffectsController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("effectController", effectController);
}

void BaseEffectsController::Inject(Platform::IObjectResolver& resolver) {
    resolver_ = &resolver;
    fieldController_ = resolver.ResolveOptional<MainFieldController>();
}

void BaseEffectsController::Start() {
    CreatePool();
    source_ = Subscribe();
}

void BaseEffectsController::OnDestroy() {
    // The derived classes' handlers capture this, so the subscription must not outlive the
    // component.
    source_ = Platform::Disposable();
}

void BaseEffectsController::CreatePool() {
    // PlayAt calls this too, so an effect can be played before Start without a second pool being
    // made.
    if (pool_) return;
    Platform::ObjectPool<Ref>::Hooks hooks;
    hooks.create = [this] {
        EffectController* original = effectController.Get();
        // An empty reference stands for a missing template; PlayAt checks for it after taking from
        // the pool.
        if (original == nullptr) return Ref();
        Platform::InstantiateParams params;
        params.parent = &GetNode();
        params.resolver = resolver_;
        Platform::Node& copy = Platform::Instantiate(original->GetNode(), params);
        return Ref(copy.GetComponent<EffectController>());
    };
    hooks.onGet = [](Ref& ref) {
        if (EffectController* effect = ref.Get()) effect->GetNode().SetActive(true);
    };
    hooks.onRelease = [](Ref& ref) {
        if (EffectController* effect = ref.Get()) effect->GetNode().SetActive(false);
    };
    hooks.onDestroy = [](Ref& ref) {
        if (EffectController* effect = ref.Get()) Platform::Destroy(effect->GetNode());
    };
    // A pooled effect can be destroyed from elsewhere; its reference then yields null.
    hooks.isAlive = [](const Ref& ref) { return ref.Get() != nullptr; };
    pool_ = std::make_unique<Platform::ObjectPool<Ref>>(std::move(hooks));
}

void BaseEffectsController::Play(const SlotId& slotId) {
    Platform::Transform* slot =
        fieldController_ ? fieldController_->GetSlotTransform(slotId) : nullptr;
    if (slot != nullptr) PlayAt(*slot);
}

void BaseEffectsController::PlayAt(const Platform::Transform& slot) {
    CreatePool();
    EffectController* original = effectController.Get();
    if (original == nullptr) return;
    EffectController* effect = pool_->Get().Get();
    if (effect == nullptr) return;
    const Platform::Vector3 templateScale = original->GetNode().GetTransform().LocalScale();
    const Platform::Vector3 slotScale = slot.LocalScale();
    Platform::Transform& transform = effect->GetNode().GetTransform();
    // The scale is taken from the template, not from the pooled copy, or it would build up with
    // each reuse: template 2 and slot 0.5 give 1 every time.
    transform.SetLocalScale({templateScale.x * slotScale.x, templateScale.y * slotScale.y, 1.0f});
    transform.SetPosition(slot.Position());
    effect->SetOwner(this);
    ++playing_;
    effect->Play();
}

void BaseEffectsController::ReleaseEffect(EffectController& effect) {
    // Subscriptions of the finished play are cleared before the effect can be reused.
    effect.Dispose();
    if (!pool_) return;
    // The count is unsigned, so going below 0 would wrap to a huge value.
    if (playing_ > 0) --playing_;
    pool_->Release(Ref(&effect));
}

}  // namespace Tarnwell::Game::Board
