#pragma once

#include <utility>

#include "game/board/model/neighbours/IBuffAdditionalInfo.h"
#include "game/data/keys/EnemyKey.h"

namespace Tarnwell::Game::Board {

// Summoning-progress buffs that list one progress item.
class SpawnBuffAdditionalInfo final : public IBuffAdditionalInfo {
public:
    explicit SpawnBuffAdditionalInfo(ZazeZode::Game::EnemyKey enemyKey)
        : EnemyKey(std::move(enemyKey)) {}

    const ZazeZode::Game::EnemyKey EnemyKey;
};

}  // namespace Tarnwell::Game::Board
