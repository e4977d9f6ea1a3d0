/*
 * Holds the enemy key that narrows a spawn-limit buff query to one enemy.
 */
#pragma once

#include <utility>

#include "game/board/model/neighbours/IBuffAdditionalInfo.h"
#include "game/data/keys/EnemyKey.h"

namespace Tarnwell::Game::Board {

// Daily spawn-limit buffs of one progress item.
class IncreaseSpawnCountAdditionalInfo final : public IBuffAdditionalInfo {
public:
    explicit IncreaseSpawnCountAdditionalInfo(ZazeZode::Game::EnemyKey enemyKey)
        : EnemyKey(std::move(enemyKey)) {}

    // Const, so a record cannot be pointed at another enemy once made.
    const ZazeZode::Game::EnemyKey EnemyKey;
};

}  // namespace Tarnwell::Game::Board
