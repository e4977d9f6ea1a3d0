/*
 * Carries one energy key from the asker to EnergyIncomeBuffCalculator. A capacity record in its
 * place fails that calculator's cast and leaves the income unchanged.
 */
#pragma once

#include <utility>

#include "game/data/keys/EnergyKey.h"
#include "game/economy/buffs/BuffAdditionalInfoOf.h"

namespace Tarnwell::Game::Economy {

// The energy whose income is asked.
class EnergyIncomeBuffAdditionalInfo final
    : public BuffAdditionalInfoOf<EnergyIncomeBuffAdditionalInfo, ZazeZode::Game::EnergyKey> {
    BUNKER_TYPE("Tarnwell.Game.Economy", EnergyIncomeBuffAdditionalInfo, "Tarnwell.Game")

public:
    static constexpr const char* MemberName = "EnergyKey";

    explicit EnergyIncomeBuffAdditionalInfo(ZazeZode::Game::EnergyKey key)
        : BuffAdditionalInfoOf(std::move(key)) {}

    // Buffs whose EnergyKey equals this one are selected.
    const ZazeZode::Game::EnergyKey& EnergyKey() const { return Key(); }
};

}  // namespace Tarnwell::Game::Economy
