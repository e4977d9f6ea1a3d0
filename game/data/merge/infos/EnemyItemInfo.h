#pragma once

#include "game/data/merge/infos/BaseItemInfo.h"

namespace ZazeZode::Game {

// An enemy or another progress item on the board.
class EnemyItemInfo : public BaseItemInfo {
    BUNKER_TYPE("ZazeZode.Game", EnemyItemInfo, "ZazeZode.Game")
};

}  // namespace ZazeZode::Game
