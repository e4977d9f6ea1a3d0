#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/configs/BaseComponent.h"
#include "core/contracts/economy/IReward.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Rewards paid when the item is created on the board.
class SpawnRewardComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", SpawnRewardComponent, "ZazeZode.Game")

public:
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IReward>> Rewards;

    std::string Title() const override { return "Rewards by spawn"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Rewards", Rewards); }
};

}  // namespace ZazeZode::Game
