/*
 * Carries one energy key from the asker to EnergyCapacityBuffCalculator. The income record holds
 * the same kind of key, so the class itself is what tells the two queries apart.
 */
#pragma once

#include <utility>

#include "game/data/keys/EnergyKey.h"
#include "game/economy/buffs/BuffAdditionalInfoOf.h"

namespace Tarnwell::Game::Economy {

// The energy whose pool is asked.
class EnergyCapacityBuffAdditionalInfo final
    : public BuffAdditionalInfoOf<EnergyCapacityBuffAdditionalInfo, ZazeZode::Game::EnergyKey> {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyCapacityBuffAdditionalInfo, "Tarnwell.Game")

public:
    static constexpr const char* MemberName = "EnergyKey";

    explicit EnergyCapacityBuffAdditionalInfo(ZazeZode::Game::EnergyKey key)
        : BuffAdditionalInfoOf(std::move(key)) {}

    // Buffs whose EnergyKey equals this one are selected.
    const ZazeZode::Game::EnergyKey& EnergyKey() const { return Key(); }
};

}  // namespace Tarnwell::Game::Economy
