#pragma once

#include "game/data/buffs/BunkerEnergyIncomeBuffData.h"
#include "game/economy/buffs/AllBuffsCalculator.h"

namespace Tarnwell::Game::Economy {

// The income of the bunker's own energy producers.
class BunkerEnergyIncomeBuffCalculator final
    : public AllBuffsCalculator<ZazeZode::Game::BunkerEnergyIncomeBuffData> {
    BUNKER_TYPE("Tarnwell.Game.Economy", BunkerEnergyIncomeBuffCalculator, "Tarnwell.Game")
};

}  // namespace Tarnwell::Game::Economy
