#pragma once

#include <utility>

#include "game/data/keys/MergeItemKey.h"
#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Buys a storage, or raises its level when it is owned and on the board.
class UpgradeSotrageReward : public RewardRecord, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", UpgradeSotrageReward, "ZazeZode.Game")

public:
    UpgradeSotrageReward() = default;
    explicit UpgradeSotrageReward(MergeItemKey value) : StorageKey(std::move(value)) {}

    MergeItemKey StorageKey;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        return IsKind<UpgradeSotrageReward>(other);
    }

    void VisitFields(Platform::JsonFields& fields) { fields("StorageKey", StorageKey); }
};

}  // namespace ZazeZode::Game
