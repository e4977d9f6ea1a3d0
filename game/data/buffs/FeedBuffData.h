#pragma once

#include "game/data/buffs/BaseBuffData.h"

namespace ZazeZode::Game {

// Raises the bunker score that feeding gives; the main buff of every peace-equipment piece.
class FeedBuffData : public BaseBuffData {
    BUNKER_TYPE("ZazeZode.Game", FeedBuffData, "ZazeZode.Game")

public:
    using BaseBuffData::BaseBuffData;

    std::string DescriptionKey() const override { return "Upgrades/FEED_BUFF"; }
    bool IsEqualsBuff(const BaseBuffData& other) const override {
        return IsKind<FeedBuffData>(other);
    }
};

}  // namespace ZazeZode::Game
