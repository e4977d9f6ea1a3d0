/*
 * Prepares the previewed hero in one unawaited task begun by Start: load the skeleton, set it
 * idling, dress the slots, then listen for equipment changes. The task can outlast the component,
 * so it makes sure the component still lives after the load and again after the dressing. A
 * missing service or missing hero data skips the step that needs it and the rest still runs.
 */
#include "game/battle/views/RenderUnitViewController.h"

#include <utility>

#include "game/battle/views/SkeletonLoading.h"
#include "game/data/battle/units/ViewComponent.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/skeleton/SkeletonData.h"

namespace Tarnwell::Game::Battle {

void RenderUnitViewController::VisitFields(Platform::FieldVisitor& fields) {
    fields.Required("skeletonAnimation", skeletonAnimation);
    fields("equipmentSlots", equipmentSlots);
}

void RenderUnitViewController::Inject(Platform::IObjectResolver& resolver) {
    unitsConfig_ = resolver.ResolveOptional<Data::Battle::UnitsConfig>();
    equipmentsManager_ = resolver.ResolveOptional<Managers::Battle::EquipmentsManager>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

void RenderUnitViewController::Start() {
    Platform::Forget(Prepare());
}

void RenderUnitViewController::OnDestroy() {
    onSetEquipment_.Dispose();
    skeletonHandle_.Release();
}

Platform::Task<> RenderUnitViewController::Prepare() {
    std::weak_ptr<Platform::Component> alive = weak_from_this();
    const Data::Battle::UnitData* hero =
        unitsConfig_ ? unitsConfig_->Get(unitsConfig_->HeroId) : nullptr;
    const auto* view =
        hero != nullptr ? hero->GetComponent<Data::Battle::ViewComponent>() : nullptr;
    Platform::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    if (skeleton != nullptr && assets_ && view != nullptr) {
        auto load =
            LoadSkeletonFor(*this, *skeleton, *assets_, view->SkeletonAsset, skeletonHandle_);
        // False means that the component went during the load. A load that failed gives true, so
        // the slots are dressed all the same.
        if (!co_await load) co_return;
    }
    SetIdleAnimation();
    Platform::Task<> dressed = UnitsEquipmentSlot::InitAll(equipmentSlots);
    co_await std::move(dressed);
    // The lines below use members again, which is allowed only while the component lives.
    if (alive.expired()) co_return;
    if (equipmentsManager_) {
        // Subscribed after the dressing, so a change of equipment does not start a slot's Init
        // while InitAll is still at work.
        onSetEquipment_ = equipmentsManager_->OnSetEquipment().Subscribe(
            [this, alive](const Managers::Battle::EquipmentInfo& info) {
                // The captured this is used only if alive can still be locked.
                if (alive.lock()) SetEquipment(info);
            });
    }
    prepared_ = true;
}

void RenderUnitViewController::SetIdleAnimation() {
    Platform::SkeletonAnimation* skeleton = skeletonAnimation.Get();
    // A skeleton without an animation state has nothing to play "idle" on and is left alone.
    if (skeleton != nullptr && skeleton->GetAnimationState() != nullptr) {
        skeleton->SetAnimation(0, "idle", true);
    }
}

void RenderUnitViewController::SetEquipment(const Managers::Battle::EquipmentInfo& info) {
    for (const auto& ref : equipmentSlots) {
        UnitsEquipmentSlot* slot = ref.Get();
        if (slot == nullptr || slot->Type != info.type) continue;
        Platform::Forget(slot->Init());
        return;
    }
}

}  // namespace Tarnwell::Game::Battle
