#pragma once

#include "game/data/buffs/FreeSpawnBuffData.h"
#include "game/economy/buffs/AllBuffsCalculator.h"

namespace Tarnwell::Game::Economy {

// The chance of a station spawn that costs no energy.
class FreeSpawnBuffCalculator final : public AllBuffsCalculator<ZazeZode::Game::FreeSpawnBuffData> {
    BUNKER_TYPE("Tarnwell.Game.Economy", FreeSpawnBuffCalculator, "Tarnwell.Game")
};

}  // namespace Tarnwell::Game::Economy
