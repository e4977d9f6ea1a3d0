#pragma once

#include "game/data/feats/ItemFeatData.h"

namespace ZazeZode::Game {

// Defeat board enemies.
class WinEnemyFeatData : public ItemFeatData {
    BUNKER_TYPE("ZazeZode.Game", WinEnemyFeatData, "ZazeZode.Game")

public:
    FeatType Type() const override { return FeatType::WinEnemy; }
    std::string LocalizeKey() const override { return "Quests/WIN_ENEMY"; }
};

}  // namespace ZazeZode::Game
