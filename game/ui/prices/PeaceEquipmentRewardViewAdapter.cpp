/*
 * Shows an equipment reward as an icon and a count. Init finds the row by the reward's Id in the
 * config from Inject and keeps its description component, from which the icon is read.
 */
#include "game/ui/prices/PeaceEquipmentRewardViewAdapter.h"

#include "platform/di/IObjectResolver.h"
namespace Tarnwell::Game::UI {

void PeaceEquipmentRewardViewAdapter::Inject(Platform::IObjectResolver& resolver) {
    config_ = resolver.Resolve<ZazeZode::Game::PeaceEquipmentsConfig>();
}

void PeaceEquipmentRewardViewAdapter::Init() {
    const auto* row = config_->Find(Entity()->Id);
    // A missing row and a row without this component both end as null, and so as an unset icon.
    description_ = row ? row->GetComponent<ZazeZode::Game::DescriptionComponent>() : nullptr;
}

Platform::AssetReference PeaceEquipmentRewardViewAdapter::GetIcon() const {
    return description_ ? description_->Icon : Platform::AssetReference();
}

std::string PeaceEquipmentRewardViewAdapter::GetAmount() const {
    return std::to_string(Entity()->Count);
}

std::string PeaceEquipmentRewardViewAdapter::GetCurrentAmount() const {
    return {};
}
std::string PeaceEquipmentRewardViewAdapter::GetTitle() const {
    return {};
}
std::string PeaceEquipmentRewardViewAdapter::GetDescription() const {
    return {};
}

}  // namespace Tarnwell::Game::UI
