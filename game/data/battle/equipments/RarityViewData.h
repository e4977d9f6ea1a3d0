#pragma once

#include "game/data/battle/equipments/EquipmentsRarityType.h"
#include "platform/engine/ColorF.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Equipments {

// The frame and background colours of an item card of a rarity; the background is also that
// of the rarity's row in the summon odds.
struct RarityViewData {
    RarityViewData() = default;
    explicit RarityViewData(EquipmentsRarityType type) : Type(type) {}

    EquipmentsRarityType Type = EquipmentsRarityType::Common;
    Platform::ColorF BorderColor;
    Platform::ColorF BackgroundColor;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Type", Type);
        fields("BorderColor", BorderColor);
        fields("BackgroundColor", BackgroundColor);
    }
};

}  // namespace Tarnwell::Game::Data::Equipments
