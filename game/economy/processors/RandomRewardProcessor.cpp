/*
 * Draws one entry of a random reward by weight and grants it through the rewards manager. Take
 * first gathers the available entries and their total weight, then draws a number and walks the
 * same entries until their running weight reaches it.
 */
#include "game/economy/processors/RandomRewardProcessor.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "common/masked/MaskedMath.h"
#include "common/random/RandomUtils.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

namespace {

const std::string kTag = Platform::LogTag("RandomRewardProcessor");

}  // namespace

Platform::Task<RandomRewardProcessor::ResultPtr> RandomRewardProcessor::Take(
    std::shared_ptr<ZazeZode::Game::RandomReward> reward, TakeParamsList takeParams) {
    std::vector<const ZazeZode::Game::RandomRewardData*> entries;
    float total = 0;
    for (const ZazeZode::Game::RandomRewardData& entry : reward->RandomRewards) {
        // An entry without a condition key is open to all. Closed entries add no weight, so their
        // share falls to the others. The stored pointers stay valid because the coroutine owns a
        // reference to the record.
        if (entry.ConditionKey.ToString().empty() ||
            availabilityManager_->IsFeatureOpen(entry.ConditionKey)) {
            entries.push_back(&entry);
            total += entry.Chance;
        }
    }
    if (entries.empty()) {
        Platform::Log::Warning(kTag +
                               "No entry of the random reward is available; nothing is granted");
        co_return nullptr;
    }
    const int upper = ZazeZode::Common::MaskedMath::Truncate<int>(total);
    // The upper bound is exclusive, hence the added 1, which is left out at the largest int
    // because it would overflow.
    const std::int32_t draw = ZazeZode::Common::RandomUtils::Random().Next(
        0, upper < std::numeric_limits<int>::max() ? upper + 1 : upper);
    float running = 0;
    for (const ZazeZode::Game::RandomRewardData* entry : entries) {
        running += entry->Chance;
        // With weights 10 and 30 the draw runs from 0 to 40: 0 to 10 takes the first entry, 11 to
        // 40 the second.
        if (static_cast<float>(draw) > running) continue;
        if (!entry->RandomReward) {
            Platform::Log::Error(kTag + "The drawn entry holds no reward; nothing is granted");
            co_return nullptr;
        }
        std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewards =
            rewardsManager_.Get();
        co_return co_await rewards->TakeReward(entry->RandomReward, std::move(takeParams));
    }
    Platform::Log::Error(kTag + "The draw " + std::to_string(draw) +
                         " passed every entry's weight; nothing is granted");
    co_return nullptr;
}

}  // namespace Tarnwell::Game::Economy
