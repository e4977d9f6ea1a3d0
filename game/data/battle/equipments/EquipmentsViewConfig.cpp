#include "game/data/battle/equipments/EquipmentsViewConfig.h"

namespace Tarnwell::Game::Data::Equipments {

Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> EquipmentsViewConfig::Init() {
    viewsByType_.clear();
    rarityViewByType_.clear();
    for (const EquipmentsViewData& entry : views) {
        for (const EquimentViewInfo& look : entry.Views) {
            LooksByRarity& byRarity = viewsByType_[entry.Type];
            for (EquipmentsRarityType rarity : look.RarityTypes) byRarity[rarity].Add(look);
        }
    }
    for (const RarityViewData& entry : rarityViews)
        rarityViewByType_.try_emplace(entry.Type, &entry);
    co_return ZazeZode::Common::Utils::AsyncResult<>();
}

const EquipmentLooks* EquipmentsViewConfig::GetLooks(EquipmentsType type,
                                                     EquipmentsRarityType rarity) const {
    auto byType = viewsByType_.find(type);
    if (byType == viewsByType_.end()) return nullptr;
    auto looks = byType->second.find(rarity);
    return looks == byType->second.end() ? nullptr : &looks->second;
}

std::string EquipmentsViewConfig::GetTypeLocalizeKey(EquipmentsType type) const {
    for (const EquipmentsViewData& entry : views) {
        if (entry.Type == type) return entry.LocalizeKey;
    }
    return {};
}

}  // namespace Tarnwell::Game::Data::Equipments
