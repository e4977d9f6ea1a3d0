#pragma once

#include <utility>

#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Bunker score; feeding items grants it.
class KrakenScoreReward : public RewardRecord, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", KrakenScoreReward, "ZazeZode.Game")

public:
    KrakenScoreReward() = default;
    explicit KrakenScoreReward(int count) : Count(count) {}

    int Count = 0;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        return IsKind<KrakenScoreReward>(other);
    }

    void VisitFields(Platform::JsonFields& fields) { fields("Count", Count); }
};

}  // namespace ZazeZode::Game
