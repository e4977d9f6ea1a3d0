#pragma once

#include <utility>

#include "game/data/keys/EnergyKey.h"

namespace Tarnwell::Game::Economy {

// A changed maximum pool: the previous pool (0 when none was known) and the new one.
struct EnergyMaxPoolChangeInfo {
    EnergyMaxPoolChangeInfo(ZazeZode::Game::EnergyKey energyKey, int oldAmount, int newAmount)
        : EnergyKey(std::move(energyKey)), OldAmount(oldAmount), NewAmount(newAmount) {}

    ZazeZode::Game::EnergyKey EnergyKey;
    int OldAmount = 0;
    int NewAmount = 0;
};

}  // namespace Tarnwell::Game::Economy
