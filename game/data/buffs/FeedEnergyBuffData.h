#pragma once

#include "game/data/buffs/BaseBuffData.h"
#include "game/data/keys/ItemsChainKey.h"

namespace ZazeZode::Game {

// Raises the energy that feeding items of a chain gives; buffs of any chain add up.
class FeedEnergyBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", FeedEnergyBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    Game::ItemsChainKey ChainKey;

    std::string DescriptionKey() const override { return "Upgrades/FEED_ENERGY_BUFF"; }
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        return IsKind<FeedEnergyBuffData>(other);
    }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseBuffData::VisitFields(fields);
        fields("ChainKey", ChainKey);
    }
};

}  // namespace ZazeZode::Game
