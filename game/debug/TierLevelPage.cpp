/*
 * Sets the quest tier from a number field or moves it on by one, handing out tier rewards as it
 * goes. The rewards are started as detached tasks, so the tier is set without waiting for them.
 */
#include "game/debug/TierLevelPage.h"

#include <algorithm>

#include "debug/sheet/DebugText.h"
#include "platform/types/SaturatingMath.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

void TierLevelPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    feats_ = resolver.Resolve<Game::Board::IFeatsMilestoneManager>();
    config_ = resolver.Resolve<ZazeZode::Game::FeatsMilestoneConfig>();
    rewards_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
}

Platform::Task<> TierLevelPage::Initialize() {
    AddNumberField(DebugText("Debug/LEVEL"), level_);
    AddButtonRow({{DebugText("Debug/SET"), [this] { SetLevel(); }},
                  {DebugText("Debug/NEXT_TIER"), [this] { IterateLevel(); }}});
    co_return;
}

void TierLevelPage::SetLevel() {
    const auto& tiers = config_->TiersFeats;
    // With level 4 and 10 tiers this gives 3, so indices 0 to 2 are rewarded; level 20 gives 10.
    // Level 0 gives -1 and the loop does not run. The subtraction is done in 64 bits so that the
    // lowest level cannot overflow.
    const std::int64_t passed =
        std::min<std::int64_t>(std::int64_t{level_} - 1, static_cast<std::int64_t>(tiers.size()));
    for (std::int64_t tier = 0; tier < passed; ++tier) {
        if (const auto& reward = tiers[static_cast<std::size_t>(tier)].TierReward) {
            RunDetached(rewards_->TakeReward(reward), "The reward of a tier");
        }
    }
    feats_->SetTier(level_);
}

void TierLevelPage::IterateLevel() {
    // Read before the reward is started, so the step counts from the tier being left.
    const int tier = feats_->NumberTier();
    if (auto reward = feats_->TierReward()) {
        RunDetached(rewards_->TakeReward(reward), "The reward of the tier");
    }
    // At the largest int the tier stays there instead of overflowing.
    feats_->SetTier(Platform::SaturatingAdd(tier, 1));
}

}  // namespace Tarnwell::Debug
