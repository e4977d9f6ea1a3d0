/*
 * Carries a rarity to the screen that lists it, fixed at construction and compared by value.
 */
#pragma once

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/equipment/PeaceEquipmentRarityType.h"

namespace Tarnwell::Game::Battle {

// Which rarity's bunker equipment the chances screen lists.
struct RarityScreenParams final : ZazeZode::Core::IScreenParams {
    explicit RarityScreenParams(ZazeZode::Game::PeaceEquipmentRarityType rarityType)
        : RarityType(rarityType) {}

    const ZazeZode::Game::PeaceEquipmentRarityType RarityType;

    // Two separately made params for the same rarity are equal, unlike a comparison of addresses.
    bool operator==(const RarityScreenParams& other) const {
        return RarityType == other.RarityType;
    }
};

}  // namespace Tarnwell::Game::Battle
