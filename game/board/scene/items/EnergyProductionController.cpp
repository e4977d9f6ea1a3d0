/*
 * Shows how far an item's energy production has come and sends the produced energy flying from its
 * icon. Init binds the component to one item: it finds the item's timer, picks the icon, looks up
 * the period length and subscribes to energy changes. From then on Refresh recomputes the bar on
 * each update, and DropEnergy answers the changes that name this item. An empty itemId_ means
 * nothing is bound and makes both return at once. Inject must run before Init, which otherwise
 * finds no timer and hides the node.
 */
#include "game/board/scene/items/EnergyProductionController.h"

#include <algorithm>

#include "core/contracts/screens/IBaseScreen.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/board/scene/drops/DropItemsCreator.h"
#include "game/board/scene/drops/IRewardDropCreators.h"
#include "game/data/energy/EnergyConfig.h"
#include "game/data/keys/ScreenKeys.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "game/economy/energy/EnergyChangeInfo.h"
#include "game/economy/energy/EnergyManager.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Board {

void EnergyProductionController::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("transparentIcon", transparentIcon)("slider", slider);
}

void EnergyProductionController::Inject(Platform::IObjectResolver& resolver) {
    energyRestorationManager_ = resolver.ResolveOptional<Economy::EnergyRestorationManager>();
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
    energyConfig_ = resolver.ResolveOptional<ZazeZode::Game::EnergyConfig>();
    screenSystem_ = resolver.ResolveOptional<ZazeZode::Core::IScreenSystem>();
    dropItemsCreator_ = resolver.ResolveOptional<DropItemsCreator>();
    rewardDropCreators_ = resolver.ResolveOptional<IRewardDropCreators>();
}

void EnergyProductionController::Init(const std::string& itemId) {
    // A pooled view may show another item now: the old item's flights end here.
    energyChanges_.Dispose();
    // Cleared before the lookup, so an item without a timer leaves the component unbound instead
    // of tied to the old item.
    itemId_.clear();
    const auto* timer =
        energyRestorationManager_ ? energyRestorationManager_->GetItemRestoration(itemId) : nullptr;
    if (timer == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    itemId_ = itemId;
    // The timer's key names the energy; if its config or description is missing, the renderers
    // keep the sprites they had.
    const auto* energy = energyConfig_ ? energyConfig_->Find(timer->Key.ToString()) : nullptr;
    const auto* description =
        energy != nullptr ? energy->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (description != nullptr) {
        for (auto* renderer : {icon.Get(), transparentIcon.Get()}) {
            if (renderer != nullptr) renderer->SetSpriteReference(description->Icon);
        }
    }
    // Stays 0 when no row matches the timer's key, and Refresh then leaves the bar alone instead
    // of dividing by zero.
    periodTime_ = 0;
    // The manager needs no null check here, because without it the timer is null and Init has
    // already returned.
    if (const auto* producer = energyRestorationManager_->GetRestorationByItem(itemId)) {
        for (const auto& row : producer->EnergyRestorationDatas) {
            if (row.Key == timer->Key) {
                periodTime_ = row.Time;
                break;
            }
        }
    }
    if (energyManager_) {
        // The callback captures this, so the subscription is held in a member and disposed in
        // OnDestroy and at the next Init.
        energyChanges_ = energyManager_->OnEnergyChanged().Subscribe(
            [this](const Economy::EnergyChangeInfo& change) { DropEnergy(change); });
    }
    // Sets the bar at once instead of waiting for the next update.
    Refresh();
}

void EnergyProductionController::DropEnergy(const Economy::EnergyChangeInfo& change) {
    // The stream also carries changes from other sources, so those with a different item id are
    // dropped.
    if (itemId_.empty() || change.MergeItemId != itemId_ || !dropItemsCreator_) return;
    std::shared_ptr<ZazeZode::Core::IBaseScreen> screen =
        screenSystem_ ? screenSystem_->CurrentScreen() : nullptr;
    if (!screen || screen->ScreenKey() != ZazeZode::Game::ScreenKeys::MainOrder::Main) return;
    // Held weakly, so the creators may be gone by now; then no drop is made.
    auto creators = rewardDropCreators_.lock();
    if (!creators) return;
    // The flight starts at the icon, or at this component's own position when no icon is set.
    const Platform::SpriteRenderer* from = icon.Get();
    const Platform::Vector3 position =
        (from != nullptr ? from->GetTransform() : GetTransform()).Position();
    dropItemsCreator_->CreateDropItem(
        creators->Energy(change.EnergyKey, change.Amount, position, true));
}

void EnergyProductionController::Refresh() {
    if (itemId_.empty() || periodTime_ <= 0 || !energyRestorationManager_) return;
    const auto* timer = energyRestorationManager_->GetItemRestoration(itemId_);
    if (timer == nullptr) return;
    // Time counts down what is left: a period of 60 with 45 left gives 0.25. The stored value is
    // not clamped, only the bar's scale is.
    value_ = (static_cast<float>(periodTime_) - timer->Time) / static_cast<float>(periodTime_);
    if (Platform::Transform* bar = slider.Get()) {
        Platform::Vector3 scale = bar->LocalScale();
        scale.x = std::clamp(value_, 0.0f, 1.0f);
        bar->SetLocalScale(scale);
    }
}

}  // namespace Tarnwell::Game::Board
