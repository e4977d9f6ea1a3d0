#pragma once

#include "game/data/battle/equipments/EquipmentsRarityType.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Equipments {

// The weight of one rarity in the draw of a tool level (authored as a fraction of 1).
struct RarityChanceData {
    EquipmentsRarityType RarityType = EquipmentsRarityType::Common;
    float Chance = 0.0f;

    void VisitFields(Platform::JsonFields& fields) {
        fields("rarity_type", RarityType);
        fields("chance", Chance);
    }
};

}  // namespace Tarnwell::Game::Data::Equipments
