#pragma once

#include <string>
#include <vector>

#include "game/data/GuidText.h"
#include "game/data/battle/equipments/EquipmentsRarityType.h"
#include "platform/engine/AssetReference.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Equipments {

// One look of an item: its picture and name, and the rarities it may appear for. A new look
// gets a fresh id; the saved items name their look by it.
struct EquimentViewInfo {
    std::string Id = ZazeZode::Game::GuidText::New();
    std::vector<EquipmentsRarityType> RarityTypes;
    Platform::AssetReference View;
    bool IsEnableRelatedBones = true;
    std::string Title;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Id", Id);
        fields("RarityTypes", RarityTypes);
        fields("View", View);
        fields("IsEnableRelatedBones", IsEnableRelatedBones);
        fields("Title", Title);
    }
};

}  // namespace Tarnwell::Game::Data::Equipments
