#pragma once

#include <utility>

#include "game/data/keys/FieldKey.h"
#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Switches the board to another field size.
class FieldReward : public RewardRecord, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", FieldReward, "ZazeZode.Game")

public:
    FieldReward() = default;
    explicit FieldReward(FieldKey value) : Id(std::move(value)) {}

    FieldKey Id;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        (void)other;
        return false;
    }

    void VisitFields(Platform::JsonFields& fields) { fields("Id", Id); }
};

}  // namespace ZazeZode::Game
