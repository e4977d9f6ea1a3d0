#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/configs/BaseComponent.h"
#include "game/data/buffs/BaseBuffData.h"
#include "game/data/equipment/IPeaceEquipmentComponent.h"
#include "game/data/equipment/PeaceEquipmentRarityType.h"
#include "game/data/equipment/PeaceEquipmentType.h"
#include "platform/engine/AssetReference.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// What a piece of peace equipment is: its slot, rarity, look and extra buffs. Without
// IsOverrideBuffValues the extra buffs take their values from the rarity row.
class PeaceEquipmentInfo : public Core::BaseComponent, public IPeaceEquipmentComponent {
    BUNKER_TYPE("ZazeZode.Game", PeaceEquipmentInfo, "ZazeZode.Game")

public:
    PeaceEquipmentType Type = PeaceEquipmentType::Generator;
    PeaceEquipmentRarityType RarityType = PeaceEquipmentRarityType::Common;
    Platform::AssetReference AssetFromField;
    bool IsOverrideBuffValues = false;
    std::vector<std::shared_ptr<BaseBuffData>> Buffs;

    std::string Title() const override { return "Info"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("Type", Type);
        fields("RarityType", RarityType);
        fields("AssetFromField", AssetFromField);
        fields("IsOverrideBuffValues", IsOverrideBuffValues);
        fields("Buffs", Buffs);
    }
};

}  // namespace ZazeZode::Game
