#pragma once

#include <utility>
#include <vector>

#include "game/data/rewards/GenerateEquipmentInfo.h"
#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Random peace equipment: every row whose chance reaches the one draw grants its pieces, so
// rows are not exclusive.
class RandomPeaceEquipmentReward : public RewardRecord, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", RandomPeaceEquipmentReward, "ZazeZode.Game")

public:
    RandomPeaceEquipmentReward() = default;
    explicit RandomPeaceEquipmentReward(std::vector<GenerateEquipmentInfo> rewards)
        : Rewards(std::move(rewards)) {}

    std::vector<GenerateEquipmentInfo> Rewards;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        (void)other;
        return false;
    }

    void VisitFields(Platform::JsonFields& fields) { fields("Rewards", Rewards); }
};

}  // namespace ZazeZode::Game
