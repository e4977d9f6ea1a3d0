#pragma once

#include <utility>

#include "game/data/keys/ChestKey.h"
#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// A chest of the chests config, opened at once when granted.
class ChestReward : public RewardRecord, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", ChestReward, "ZazeZode.Game")

public:
    ChestReward() = default;
    explicit ChestReward(Game::ChestKey value) : ChestKey(std::move(value)) {}

    Game::ChestKey ChestKey;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        (void)other;
        return false;
    }

    void VisitFields(Platform::JsonFields& fields) { fields("ChestKey", ChestKey); }
};

}  // namespace ZazeZode::Game
