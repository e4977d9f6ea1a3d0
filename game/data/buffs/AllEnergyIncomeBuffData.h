#pragma once

#include "game/data/buffs/BaseBuffData.h"

namespace ZazeZode::Game {

// Raises the restoration of every energy.
class AllEnergyIncomeBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", AllEnergyIncomeBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    std::string DescriptionKey() const override { return "Upgrades/ALL_ENERGY_INCOME_BUFF"; }
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        return IsKind<AllEnergyIncomeBuffData>(other);
    }
};

}  // namespace ZazeZode::Game
