/*
 * Dresses one slot of the skeleton. Init asks the equipment manager for the worn item, finds its
 * look in the view config by type, rarity and view id, sets the related bone and then loads the
 * look's sprite. The services are resolved as optional, and Init stops early where one it needs is
 * absent. The load handle is a member, so the sprite's load lasts until the next look or the
 * slot's destruction.
 */
#include "game/battle/views/UnitsEquipmentSlot.h"

#include <utility>

#include "common/random/RandomUtils.h"
#include "platform/assets/AssetManager.h"
#include "platform/async/WhenAll.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Battle {

void UnitsEquipmentSlot::VisitFields(Platform::FieldVisitor& fields) {
    fields("Type", Type)("renderSeparationBone", renderSeparationBone);
    fields.Required("viewSprite", viewSprite);
}

void UnitsEquipmentSlot::Inject(Platform::IObjectResolver& resolver) {
    viewConfig_ = resolver.ResolveOptional<Data::Equipments::EquipmentsViewConfig>();
    equipmentsManager_ = resolver.ResolveOptional<Managers::Battle::EquipmentsManager>();
    equipmentsState_ = resolver.ResolveOptional<Managers::Battle::EquipmentsState>();
    assets_ = resolver.ResolveOptional<Platform::AssetManager>();
}

Platform::Task<> UnitsEquipmentSlot::InitAll(
    const std::vector<Platform::ComponentRef<UnitsEquipmentSlot>>& slots) {
    // Not a coroutine: the list is read before the caller may go.
    std::vector<Platform::Task<>> dressing;
    // Empty references are skipped, so a list with no live slot waits on nothing.
    for (const auto& slot : slots) {
        if (UnitsEquipmentSlot* found = slot.Get()) dressing.push_back(found->Init());
    }
    return Platform::WhenAll(std::move(dressing));
}

Platform::Task<> UnitsEquipmentSlot::Init() {
    std::weak_ptr<Platform::Component> alive = weak_from_this();
    Platform::SpriteRenderer* sprite = viewSprite.Get();
    auto worn = equipmentsManager_ ? equipmentsManager_->GetEquipment(Type) : nullptr;
    // This comes before the early exits, so an unworn slot is hidden even when there is no view
    // config.
    if (sprite != nullptr) sprite->GetNode().SetActive(worn != nullptr);
    if (!worn || sprite == nullptr || !viewConfig_) co_return;
    const Data::Equipments::EquipmentLooks* looks = viewConfig_->GetLooks(Type, worn->Rarity);
    const Data::Equipments::EquimentViewInfo* look =
        looks != nullptr ? looks->Find(worn->ViewId) : nullptr;
    // A random look is picked only when the type and rarity have looks but none matches the worn
    // ViewId. Without the equipment state the pick is shown but not recorded.
    if (look == nullptr && looks != nullptr && !looks->Looks().empty()) {
        auto picked = ZazeZode::Common::RandomUtils::GetRandomItem(looks->Looks());
        if (picked) look = *picked;
        if (look != nullptr && equipmentsState_) equipmentsState_->ResetItemView(*worn, look->Id);
    }
    if (look == nullptr) co_return;
    if (Platform::Node* bone = renderSeparationBone.Get()) {
        bone->SetActive(look->IsEnableRelatedBones);
    }
    // The previous load is let go before the key check, so a look without a key holds no old
    // handle.
    handle_.Release();
    if (!assets_ || look->View.Key().empty()) co_return;
    handle_ = assets_->LoadAsync<Platform::Sprite>(look->View);
    Platform::Task<std::shared_ptr<Platform::Sprite>> wait = handle_.Wait();
    std::shared_ptr<Platform::Sprite> loaded = co_await std::move(wait);
    // The slot or its renderer may have been destroyed during the load, so both are checked again
    // before any member is used; alive was taken before the wait for this.
    if (alive.expired() || (sprite = viewSprite.Get()) == nullptr) co_return;
    sprite->SetSprite(std::move(loaded));
}

}  // namespace Tarnwell::Game::Battle
