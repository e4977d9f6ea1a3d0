#pragma once

#include <memory>
#include <utility>

#include "game/data/keys/EnergyKey.h"
#include "game/data/rewards/BaseAmountRewardInfo.h"
#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Energy of one kind, by a fixed or a pool-relative amount.
class EnergyReward : public RewardRecord, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", EnergyReward, "ZazeZode.Game")

public:
    EnergyReward() = default;
    EnergyReward(Game::EnergyKey key, std::shared_ptr<BaseAmountRewardInfo> amountInfo)
        : EnergyKey(std::move(key)), AmountInfo(std::move(amountInfo)) {}

    Game::EnergyKey EnergyKey;
    std::shared_ptr<BaseAmountRewardInfo> AmountInfo;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        return IsKind<EnergyReward>(other);
    }

    void VisitFields(Platform::JsonFields& fields) {
        fields("EnergyKey", EnergyKey);
        fields("AmountInfo", AmountInfo);
    }
};

}  // namespace ZazeZode::Game
