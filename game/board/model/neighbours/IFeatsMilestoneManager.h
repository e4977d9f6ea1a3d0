#pragma once

#include <memory>

#include "core/contracts/economy/IReward.h"
#include "platform/reactive/Observable.h"

namespace Tarnwell::Game::Board {

// What the board and the debug menu use of the quest tiers: a new tier begins (the items
// already on the board are counted for it); the current tier's number (from 1) and reward; a
// move to another tier, capped at the last, which makes its quests and announces it.
class IFeatsMilestoneManager {
public:
    virtual ~IFeatsMilestoneManager() = default;

    virtual Platform::Observable<void> OnTierChanged() const = 0;
    virtual int NumberTier() const = 0;
    // None when the tier has no reward.
    virtual std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward> TierReward() const = 0;
    virtual void SetTier(int tier) = 0;
};

}  // namespace Tarnwell::Game::Board
