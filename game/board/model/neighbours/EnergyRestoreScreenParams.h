/*
 * Carries the key of one energy to the alert and compares by it, so two requests for the same
 * energy are equal.
 */
#pragma once

#include <utility>

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/keys/EnergyKey.h"

namespace Tarnwell::Game::Board {

// The energy-restore alert, asked for the energy a station lacked.
struct EnergyRestoreScreenParams final : ZazeZode::Core::IScreenParams {
    explicit EnergyRestoreScreenParams(ZazeZode::Game::EnergyKey energyKey)
        : EnergyKey(std::move(energyKey)) {}

    ZazeZode::Game::EnergyKey EnergyKey;

    // Only the key counts; the base class takes no part.
    friend bool operator==(const EnergyRestoreScreenParams& left,
                           const EnergyRestoreScreenParams& right) {
        return left.EnergyKey == right.EnergyKey;
    }
};

}  // namespace Tarnwell::Game::Board
