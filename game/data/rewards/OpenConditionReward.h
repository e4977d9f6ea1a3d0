#pragma once

#include <utility>

#include "game/data/keys/OpenConditionKey.h"
#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Opens a feature.
class OpenConditionReward : public RewardRecord, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", OpenConditionReward, "ZazeZode.Game")

public:
    OpenConditionReward() = default;
    explicit OpenConditionReward(Game::OpenConditionKey value)
        : OpenConditionKey(std::move(value)) {}

    Game::OpenConditionKey OpenConditionKey;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        return IsKind<OpenConditionReward>(other);
    }

    void VisitFields(Platform::JsonFields& fields) { fields("OpenConditionKey", OpenConditionKey); }
};

}  // namespace ZazeZode::Game
