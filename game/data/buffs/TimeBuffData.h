#pragma once

#include "game/data/buffs/BaseBuffData.h"
#include "game/data/buffs/ChainKeyParams.h"
#include "game/data/keys/ItemsChainKey.h"

namespace ZazeZode::Game {

// Shortens the charge period of the timed generators of one chain.
class TimeBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", TimeBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    Game::ItemsChainKey ChainKey;

    std::string DescriptionKey() const override { return "Upgrades/TIME_BUFF"; }
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        const auto* same = dynamic_cast<const TimeBuffData*>(&other);
        return same != nullptr && ChainKey.Equals(same->ChainKey);
    }
    DescriptionInfo GetDescriptionInfo() const override {
        return {DescriptionKey(), {std::make_shared<ChainKeyParams>(ChainKey)}};
    }

    void VisitFields(Platform::JsonFields& fields) override {
        BaseBuffData::VisitFields(fields);
        fields("ChainKey", ChainKey);
    }
};

}  // namespace ZazeZode::Game
