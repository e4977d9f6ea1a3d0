#include "game/board/scene/items/EnergyProductionController.h"

#include <algorithm>

#include "game/data/energy/EnergyConfig.h"
#include "game/data/merge/components/DescriptionComponent.h"
#include "game/data/merge/components/EnergyRestorationComponent.h"
#include "game/economy/restoration/EnergyRestorationManager.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/Node.h"

namespace Tarnwell::Game::Board {

void EnergyProductionController::VisitFields(Platform::FieldVisitor& fields) {
    fields("icon", icon)("transparentIcon", transparentIcon)("slider", slider);
}

void EnergyProductionController::Inject(Platform::IObjectResolver& resolver) {
    energyRestorationManager_ = resolver.ResolveOptional<Economy::EnergyRestorationManager>();
    energyConfig_ = resolver.ResolveOptional<ZazeZode::Game::EnergyConfig>();
}

void EnergyProductionController::Init(const std::string& itemId) {
    const auto* timer =
        energyRestorationManager_ ? energyRestorationManager_->GetItemRestoration(itemId) : nullptr;
    if (timer == nullptr) {
        GetNode().SetActive(false);
        return;
    }
    GetNode().SetActive(true);
    itemId_ = itemId;
    const auto* energy = energyConfig_ ? energyConfig_->Find(timer->Key.ToString()) : nullptr;
    const auto* description =
        energy != nullptr ? energy->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
    if (description != nullptr) {
        for (auto* renderer : {icon.Get(), transparentIcon.Get()}) {
            if (renderer != nullptr) renderer->SetSpriteReference(description->Icon);
        }
    }
    periodTime_ = 0;
    if (const auto* producer = energyRestorationManager_->GetRestorationByItem(itemId)) {
        for (const auto& row : producer->EnergyRestorationDatas) {
            if (row.Key == timer->Key) {
                periodTime_ = row.Time;
                break;
            }
        }
    }
    Refresh();
}

void EnergyProductionController::Refresh() {
    if (itemId_.empty() || periodTime_ <= 0 || !energyRestorationManager_) return;
    const auto* timer = energyRestorationManager_->GetItemRestoration(itemId_);
    if (timer == nullptr) return;
    value_ = (static_cast<float>(periodTime_) - timer->Time) / static_cast<float>(periodTime_);
    if (Platform::Transform* bar = slider.Get()) {
        Platform::Vector3 scale = bar->LocalScale();
        scale.x = std::clamp(value_, 0.0f, 1.0f);
        bar->SetLocalScale(scale);
    }
}

}  // namespace Tarnwell::Game::Board
