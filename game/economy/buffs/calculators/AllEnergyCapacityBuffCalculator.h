/*
 * Applies the shared calculation of AllBuffsCalculator to AllEnergyCapacityBuffData; the class
 * adds no selection of its own and reads no record here.
 */
#pragma once

#include "game/data/buffs/AllEnergyCapacityBuffData.h"
#include "game/economy/buffs/AllBuffsCalculator.h"

namespace Tarnwell::Game::Economy {

// The pool of every energy.
class AllEnergyCapacityBuffCalculator final
    : public AllBuffsCalculator<ZazeZode::Game::AllEnergyCapacityBuffData> {
    BUNKER_TYPE("Tarnwell.Game.Economy", AllEnergyCapacityBuffCalculator, "Tarnwell.Game")
};

}  // namespace Tarnwell::Game::Economy
