#pragma once

#include <utility>

#include "game/data/buffs/KeyLocalizeParam.h"
#include "game/data/keys/EnemyKey.h"

namespace ZazeZode::Game {

// Names the board enemy a buff's text speaks of.
class EnemyKeyParam : public KeyLocalizeParam<EnemyKeyParam, Game::EnemyKey> {
    BUNKER_TYPE("ZazeZode.Game", EnemyKeyParam, "ZazeZode.Game")

public:
    static constexpr const char* PropertyName = "EnemyKey";

    explicit EnemyKeyParam(Game::EnemyKey key) : KeyLocalizeParam(std::move(key)) {}

    const Game::EnemyKey& EnemyKey() const { return Deconstruct(); }
};

}  // namespace ZazeZode::Game
