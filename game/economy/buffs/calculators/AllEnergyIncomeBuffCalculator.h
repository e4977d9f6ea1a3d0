#pragma once

#include "game/data/buffs/AllEnergyIncomeBuffData.h"
#include "game/economy/buffs/AllBuffsCalculator.h"

namespace Tarnwell::Game::Economy {

// The income of every energy producer.
class AllEnergyIncomeBuffCalculator final
    : public AllBuffsCalculator<ZazeZode::Game::AllEnergyIncomeBuffData> {
    BUNKER_TYPE("Tarnwell.Game.Economy", AllEnergyIncomeBuffCalculator, "Tarnwell.Game")
};

}  // namespace Tarnwell::Game::Economy
