/*
 * Wraps one slot type as a summon constraint and compares by value, which the defaulted equality
 * of GenerationParams relies on.
 */
#pragma once

#include "game/battle/model/generation/IGenerationParams.h"
#include "game/data/battle/equipments/EquipmentsType.h"

namespace Tarnwell::Game::Managers::Battle {

// Summon a piece for this slot.
struct GenerationTypeParams final : IGenerationParams {
    explicit GenerationTypeParams(Data::Equipments::EquipmentsType type) : Type(type) {}

    Data::Equipments::EquipmentsType Type;

    // Written out, since the base has no operator==.
    bool operator==(const GenerationTypeParams& other) const { return Type == other.Type; }
};

}  // namespace Tarnwell::Game::Managers::Battle
