#pragma once

#include "game/data/merge/infos/BaseItemInfo.h"

namespace ZazeZode::Game {

// A station: it spawns items from its interaction rewards.
class StationItemInfo : public BaseItemInfo {
    BUNKER_TYPE("ZazeZode.Game", StationItemInfo, "ZazeZode.Game")
};

}  // namespace ZazeZode::Game
