/*
 * Edits the progression from two number fields. Setting a level walks the config rows below it to
 * pick out rewards, starts taking them, then writes the level and clears the score; setting a
 * score writes the typed number unchanged.
 */
#include "game/debug/KrakenLevelPage.h"

#include <algorithm>
#include <vector>

#include "debug/sheet/DebugText.h"
#include "game/data/rewards/FieldReward.h"
#include "game/data/rewards/OpenConditionReward.h"

namespace Tarnwell::Debug {

using ZazeZode::Modules::Debug::DebugText;

using ZazeZode::Adapters::Modules::Economy::IReward;

void KrakenLevelPage::Inject(Platform::IObjectResolver& resolver) {
    BaseDebugPage::Inject(resolver);
    progression_ = resolver.Resolve<Game::Board::ProgressionManager>();
    config_ = resolver.Resolve<ZazeZode::Game::ProgressionConfig>();
    rewards_ = resolver.Resolve<ZazeZode::Adapters::Modules::Economy::IRewardsManager>();
}

Platform::Task<> KrakenLevelPage::Initialize() {
    AddNumberField(DebugText("Debug/LEVEL"), level_);
    AddNumberField(DebugText("Debug/SCORE"), score_);
    AddButtonRow({{DebugText("Debug/SET_LEVEL"), [this] { SetLevel(); }},
                  {DebugText("Debug/SET_SCORE"), [this] { SetScore(); }}});
    co_return;
}

void KrakenLevelPage::SetLevel() {
    const auto& rows = config_->ProgressLevels;
    // Ten rows allow levels 0 to 9. The outer max keeps an empty table at 0, since clamp needs an
    // upper bound no lower than its lower one.
    const int last = std::max(0, static_cast<int>(rows.size()) - 1);
    const int level = std::clamp(level_, 0, last);
    std::shared_ptr<IReward> field;
    // Level 3 collects from rows 0, 1 and 2; level 0 collects nothing.
    for (int row = 0; row < level; ++row) {
        std::vector<std::shared_ptr<IReward>> features;
        bool fieldFound = false;
        for (const std::shared_ptr<IReward>& reward : rows[static_cast<std::size_t>(row)].Rewards) {
            if (std::dynamic_pointer_cast<ZazeZode::Game::OpenConditionReward>(reward)) {
                features.push_back(reward);
            } else if (!fieldFound &&
                       std::dynamic_pointer_cast<ZazeZode::Game::FieldReward>(reward)) {
                // The first field reward of a row counts, and a later row's replaces it, so one
                // field at most is left after the loop.
                field = reward;
                fieldFound = true;
            }
        }
        if (!features.empty()) {
            // Runs detached, so the level and score below are set without waiting for the rewards.
            RunDetached(rewards_->TakeRewards(std::move(features)), "Features of a level");
        }
    }
    if (field) RunDetached(rewards_->TakeReward(field), "The field of a level");
    progression_->SetLevel(level);
    progression_->SetScore(0);
}

void KrakenLevelPage::SetScore() {
    progression_->SetScore(score_);
}

}  // namespace Tarnwell::Debug
