#pragma once

#include "game/data/buffs/BaseBuffData.h"

namespace ZazeZode::Game {

// Raises the pool of every energy.
class AllEnergyCapacityBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", AllEnergyCapacityBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    std::string DescriptionKey() const override { return "Upgrades/ALL_ENERGY_CAPACITY_BUFF"; }
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        return IsKind<AllEnergyCapacityBuffData>(other);
    }
};

}  // namespace ZazeZode::Game
