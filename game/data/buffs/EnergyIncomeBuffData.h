#pragma once

#include "game/data/buffs/BaseBuffData.h"
#include "game/data/buffs/EnergyKeyParam.h"
#include "game/data/keys/EnergyKey.h"

namespace ZazeZode::Game {

// Raises the restoration of one energy.
class EnergyIncomeBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", EnergyIncomeBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    Game::EnergyKey EnergyKey;

    std::string DescriptionKey() const override { return "Upgrades/ENERGY_INCOME_BUFF"; }
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        const auto* same = dynamic_cast<const EnergyIncomeBuffData*>(&other);
        return same != nullptr && EnergyKey.Equals(same->EnergyKey);
    }
    DescriptionInfo GetDescriptionInfo() const override {
        return {DescriptionKey(), {std::make_shared<EnergyKeyParam>(EnergyKey)}};
    }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseBuffData::VisitFields(fields);
        fields("EnergyKey", EnergyKey);
    }
};

}  // namespace ZazeZode::Game
