#pragma once

#include "game/data/merge/infos/BaseItemInfo.h"

namespace ZazeZode::Game {

// A mergeable item.
class MergeItemInfo : public BaseItemInfo {
    BUNKER_TYPE("ZazeZode.Game", MergeItemInfo, "ZazeZode.Game")
};

}  // namespace ZazeZode::Game
