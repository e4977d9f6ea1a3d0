#pragma once

#include <utility>

#include "game/data/buffs/KeyLocalizeParam.h"
#include "game/data/keys/EnergyKey.h"

namespace ZazeZode::Game {

// Names the energy a buff's text speaks of.
class EnergyKeyParam : public KeyLocalizeParam<EnergyKeyParam, Game::EnergyKey> {
    BUNKER_TYPE("ZazeZode.Game", EnergyKeyParam, "ZazeZode.Game")

public:
    static constexpr const char* PropertyName = "EnergyKey";

    explicit EnergyKeyParam(Game::EnergyKey key) : KeyLocalizeParam(std::move(key)) {}

    const Game::EnergyKey& EnergyKey() const { return Deconstruct(); }
};

}  // namespace ZazeZode::Game
