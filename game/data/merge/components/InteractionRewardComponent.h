#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/configs/BaseComponent.h"
#include "core/contracts/economy/IReward.h"
#include "game/data/merge/IMergeItemComponent.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// What an interaction produces: the spawn pool of a station or timed generator, the reward of a
// progress item.
class InteractionRewardComponent : public Core::BaseComponent, public IMergeItemComponent {
    BUNKER_TYPE("ZazeZode.Game", InteractionRewardComponent, "ZazeZode.Game")

public:
    std::vector<std::shared_ptr<Adapters::Modules::Economy::IReward>> Rewards;

    std::string Title() const override { return "Rewards by interaction"; }
    void VisitFields(Platform::JsonFields& fields) override { fields("Rewards", Rewards); }
};

}  // namespace ZazeZode::Game
