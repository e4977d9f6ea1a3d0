/*
 * Finds the row for the current bunker level, picks one of its rewards and passes it on to the
 * rewards manager along with the take parameters. Each way out returns null, so a caller cannot
 * tell a started grant from an empty one.
 */
#include "game/economy/processors/RandomRewardByLevelProcessor.h"

#include <optional>

#include "common/random/RandomUtils.h"
#include "platform/async/Forget.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

namespace {

using ZazeZode::Adapters::Modules::Economy::RandomRewardsByLevelData;

const std::string kTag = Platform::LogTag("RandomRewardByLevelProcessor");

// With rows for levels 1, 5 and 10, level 7 gives row 5 and level 0 gives null. The fallback is
// the last fitting row in list order, so rows must be sorted by rising level for it to be the
// nearest.
const RandomRewardsByLevelData* RowOf(const std::vector<RandomRewardsByLevelData>& levels,
                                      int level) {
    const RandomRewardsByLevelData* below = nullptr;
    for (const RandomRewardsByLevelData& row : levels) {
        if (row.Level == level) return &row;
        if (row.Level <= level) below = &row;
    }
    return below;
}

}  // namespace

Platform::Task<RandomRewardByLevelProcessor::ResultPtr> RandomRewardByLevelProcessor::Take(
    std::shared_ptr<RandomRewardByLevel> reward, TakeParamsList takeParams) {
    const int level = progressionManager_->Level();
    const RandomRewardsByLevelData* row = RowOf(reward->Levels, level);
    if (!row || row->Rewards.empty()) {
        Platform::Log::Warning(kTag + "No rewards for bunker level " + std::to_string(level) +
                               "; nothing is granted");
        co_return nullptr;
    }
    const auto pick = ZazeZode::Common::RandomUtils::GetRandomItem(row->Rewards);
    // Two cases end here: no pick at all, and a pick that holds a null reward.
    if (!pick || !*pick) {
        Platform::Log::Error(kTag + "The picked reward of level " + std::to_string(row->Level) +
                             " is empty; nothing is granted");
        co_return nullptr;
    }
    Platform::Forget(rewardsManager_->TakeReward(*pick, std::move(takeParams)));
    co_return nullptr;
}

}  // namespace Tarnwell::Game::Economy
