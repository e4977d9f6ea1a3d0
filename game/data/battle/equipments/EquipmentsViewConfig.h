#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "game/data/battle/equipments/EquipmentLooks.h"
#include "game/data/battle/equipments/EquipmentsViewData.h"
#include "game/data/battle/equipments/RarityViewData.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Equipments {

// How hero equipment looks: the looks of each slot type, the card colours of each rarity and
// the picture of the hero-score drop. Init indexes the looks by type, rarity and id (a type
// without looks, or a rarity no look of a type lists, is absent) and the rarity colours by
// rarity (the first entry of a rarity wins).
class EquipmentsViewConfig : public ZazeZode::Core::BaseConfig {
    BUNKER_TYPE("Tarnwell.Game.Data.Equipments", EquipmentsViewConfig, "Tarnwell.Runtime")

public:
    using LooksByRarity = std::map<EquipmentsRarityType, EquipmentLooks>;

    EquipmentsViewConfig() : BaseConfig("EquipmentsViewConfig") {}

    std::vector<EquipmentsViewData> views;
    std::vector<RarityViewData> rarityViews;
    Platform::AssetReference HeroScoreAsset;

    std::string ConfigGroup() const override { return "Battle/Equipments"; }

    Platform::Task<ZazeZode::Common::Utils::AsyncResult<>> Init() override;

    const std::map<EquipmentsType, LooksByRarity>& ViewsByType() const { return viewsByType_; }
    const std::map<EquipmentsRarityType, const RarityViewData*>& RarityViewByType() const {
        return rarityViewByType_;
    }
    // The looks of a type and rarity; none when there are none.
    const EquipmentLooks* GetLooks(EquipmentsType type, EquipmentsRarityType rarity) const;
    // The slot's name term: that of the first entry of the type; empty without one.
    std::string GetTypeLocalizeKey(EquipmentsType type) const;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("views", views);
        fields("rarityViews", rarityViews);
        fields("HeroScoreAsset", HeroScoreAsset);
    }

private:
    std::map<EquipmentsType, LooksByRarity> viewsByType_;
    std::map<EquipmentsRarityType, const RarityViewData*> rarityViewByType_;
};

}  // namespace Tarnwell::Game::Data::Equipments
