/*
 * Wraps one rarity as a summon constraint, so it can travel in a GenerationParamsList through the
 * common base.
 */
#pragma once

#include "game/battle/model/generation/IGenerationParams.h"
#include "game/data/battle/equipments/EquipmentsRarityType.h"

namespace Tarnwell::Game::Managers::Battle {

// Summon a piece of this rarity.
struct GenerationRarityParams final : IGenerationParams {
    explicit GenerationRarityParams(Data::Equipments::EquipmentsRarityType rarity)
        : Rarity(rarity) {}

    Data::Equipments::EquipmentsRarityType Rarity;

    // A defaulted comparison would be deleted, as the base has no operator==.
    bool operator==(const GenerationRarityParams& other) const { return Rarity == other.Rarity; }
};

}  // namespace Tarnwell::Game::Managers::Battle
