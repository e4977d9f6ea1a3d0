#pragma once

#include <vector>

#include "game/data/merge/infos/BaseItemInfo.h"

namespace ZazeZode::Game {

// A storage: SlotsCount holds its capacity per storage level, from level 0.
class StorageItemInfo : public BaseItemInfo {
    BUNKER_TYPE("ZazeZode.Game", StorageItemInfo, "ZazeZode.Game")

public:
    std::vector<int> SlotsCount;

    void VisitFields(Platform::JsonFields& fields) override { fields("SlotsCount", SlotsCount); }
};

}  // namespace ZazeZode::Game
