#pragma once

#include <memory>
#include <vector>

#include "core/contracts/economy/IReward.h"
#include "game/data/rewards/RandomRewardsByLevelData.h"
#include "platform/json/JsonFields.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Adapters::Modules::Economy {

// A reward whose candidates depend on the bunker level. The economy contracts own its name,
// though the game defines it.
class RandomRewardByLevel : public IReward {
    BUNKER_TYPE("ZazeZode.Adapters.Modules.Economy", RandomRewardByLevel, "ZazeZode.Game")

public:
    std::vector<RandomRewardsByLevelData> Levels;

    bool IsIdentityEquals(const std::shared_ptr<IEconomyEntity>& other) const override {
        return dynamic_cast<const RandomRewardByLevel*>(other.get()) != nullptr;
    }
    bool TryToCombine(const std::shared_ptr<IEconomyEntity>& other) override {
        (void)other;
        return false;
    }

    void VisitFields(Platform::JsonFields& fields) { fields("Levels", Levels); }
};

}  // namespace ZazeZode::Adapters::Modules::Economy
