#pragma once

#include <string>

#include "game/data/equipment/PeaceEquipmentRarityType.h"

namespace Tarnwell::Game::UI::Peace {

// The term of a rarity's name: "Rarities/" and the upper-case rarity, "Rarities/LEGENDARY".
inline std::string RarityTerm(ZazeZode::Game::PeaceEquipmentRarityType rarity) {
    using Rarity = ZazeZode::Game::PeaceEquipmentRarityType;
    switch (rarity) {
        case Rarity::Common:
            return "Rarities/COMMON";
        case Rarity::Rare:
            return "Rarities/RARE";
        case Rarity::Epic:
            return "Rarities/EPIC";
        case Rarity::Legendary:
            return "Rarities/LEGENDARY";
    }
    return "Rarities/" + std::to_string(static_cast<int>(rarity));
}

}  // namespace Tarnwell::Game::UI::Peace
