#pragma once

#include "game/data/buffs/BaseBuffData.h"

namespace ZazeZode::Game {

// The chance that a station spawns without paying its energy; its value shows without a sign.
class FreeSpawnBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", FreeSpawnBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    std::string DescriptionKey() const override { return "Upgrades/FREE_SPAWN_BUFF"; }
    bool WithSign() const override { return false; }
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        return IsKind<FreeSpawnBuffData>(other);
    }
};

}  // namespace ZazeZode::Game
