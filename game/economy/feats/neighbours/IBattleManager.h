#pragma once

#include "game/data/battle/levels/MainLevelData.h"

namespace Tarnwell::Game::Economy {

// What the quests read of the adventure: the campaign level to fight next (after a win the
// saved level has already moved past the one won). Header-only, so the adventure's battle
// manager can serve it without the economy linking the adventure.
class IBattleManager {
public:
    virtual ~IBattleManager() = default;

    // None without campaign levels.
    virtual const Tarnwell::Game::Data::Battle::MainLevelData* LevelData() const = 0;
};

}  // namespace Tarnwell::Game::Economy
