/*
 * Adds health to the shared progress values; CreateItemSaveData recognises an enemy by this class.
 */
#pragma once

#include <string>
#include <utility>

#include "game/board/model/progress/BaseProgressItemInfo.h"

namespace Tarnwell::Game::Board {

// A board enemy and its health.
class EnemyProgressItemInfo final : public BaseProgressItemInfo {
public:
    EnemyProgressItemInfo(std::string id, float percentsProgress, int spawnCount, int health)
        : BaseProgressItemInfo(std::move(id), percentsProgress, spawnCount), Health(health) {}

    // Copied into the enemy's save record; it is 0 at unlock.
    int Health;
};

}  // namespace Tarnwell::Game::Board
