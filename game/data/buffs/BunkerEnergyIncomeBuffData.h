#pragma once

#include "game/data/buffs/BaseBuffData.h"

namespace ZazeZode::Game {

// Raises the energy the bunker itself restores.
class BunkerEnergyIncomeBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", BunkerEnergyIncomeBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    std::string DescriptionKey() const override { return "Upgrades/BUNKER_ENERGY_INCOME_BUFF"; }
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        return IsKind<BunkerEnergyIncomeBuffData>(other);
    }
};

}  // namespace ZazeZode::Game
