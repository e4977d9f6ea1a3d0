#pragma once

#include <utility>

#include "game/data/keys/MergeItemKey.h"
#include "game/data/rewards/RewardRecord.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Board items of one kind, placed in free slots when granted.
class ItemReward : public RewardRecord, public Economy::IReward {
    BUNKER_TYPE("ZazeZode.Game", ItemReward, "ZazeZode.Game")

public:
    ItemReward() = default;
    ItemReward(Game::MergeItemKey key, int count) : MergeItemKey(std::move(key)), Count(count) {}

    Game::MergeItemKey MergeItemKey;
    int Count = 1;

    bool IsIdentityEquals(const std::shared_ptr<Economy::IEconomyEntity>& other) const override {
        return IsKind<ItemReward>(other);
    }

    void VisitFields(Platform::JsonFields& fields) {
        fields("MergeItemKey", MergeItemKey);
        fields("Count", Count);
    }
};

}  // namespace ZazeZode::Game
