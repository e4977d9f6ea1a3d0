#pragma once

#include <string>

#include "game/data/equipment/PeaceEquipmentRarityType.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/ColorF.h"
#include "platform/json/JsonFields.h"

namespace ZazeZode::Game {

// How a rarity is shown: its name term, card colours and card icon.
struct RarityViewData {
    RarityViewData() = default;
    explicit RarityViewData(PeaceEquipmentRarityType type) : Type(type) {}

    PeaceEquipmentRarityType Type = PeaceEquipmentRarityType::Common;
    std::string LocalizeKey;
    Platform::ColorF BorderColor;
    Platform::ColorF BackgroundColor;
    Platform::AssetReference CardsIcon;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Type", Type);
        fields("LocalizeKey", LocalizeKey);
        fields("BorderColor", BorderColor);
        fields("BackgroundColor", BackgroundColor);
        fields("CardsIcon", CardsIcon);
    }
};

}  // namespace ZazeZode::Game
