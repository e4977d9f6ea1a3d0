/*
 * Expands a random equipment record into single-piece equipment rewards and has the rewards
 * manager grant them in one batch. Take makes the draw and chooses the rows,
 * GenerateRandomEquipment fills each chosen row, and the equipment results of the batch are
 * wrapped into one combined result.
 */
#include "game/economy/processors/RandomPeaceEquipmentRewardProcessor.h"

#include "common/random/RandomUtils.h"
#include "game/data/rewards/PeaceEquipmentReward.h"
#include "game/economy/PeaceEquipmentsTakeResult.h"
#include "platform/log/Log.h"

namespace Tarnwell::Game::Economy {

namespace {

const std::string kTag = Platform::LogTag("RandomPeaceEquipmentRewardProcessor");

}  // namespace

using ZazeZode::Game::PeaceEquipmentTakeResult;

std::vector<std::shared_ptr<RandomPeaceEquipmentRewardProcessor::IReward>>
RandomPeaceEquipmentRewardProcessor::GenerateRandomEquipment(
    ZazeZode::Game::PeaceEquipmentRarityType rarity, int count) const {
    const std::vector<const ZazeZode::Game::PeaceEquipmentData*> candidates =
        config_->GetDataOfRarity(rarity);
    // Without this exit there would be nothing to pick from; the empty list lets the caller go on
    // with its other rows.
    if (candidates.empty()) {
        Platform::Log::Warning(kTag + "No equipment of rarity " +
                               std::to_string(static_cast<int>(rarity)) + " to grant");
        return {};
    }
    std::vector<std::shared_ptr<IReward>> pieces;
    for (const ZazeZode::Game::PeaceEquipmentData* piece :
         ZazeZode::Common::RandomUtils::GetRandomItems(candidates, count)) {
        pieces.push_back(std::make_shared<ZazeZode::Game::PeaceEquipmentReward>(piece->Id(), 1));
    }
    return pieces;
}

Platform::Task<RandomPeaceEquipmentRewardProcessor::ResultPtr>
RandomPeaceEquipmentRewardProcessor::Take(
    std::shared_ptr<ZazeZode::Game::RandomPeaceEquipmentReward> reward,
    TakeParamsList /*takeParams*/) {
    const float draw = ZazeZode::Common::RandomUtils::NextFloat(0.0f, 1.0f);
    std::vector<std::shared_ptr<IReward>> pieces;
    for (const ZazeZode::Game::GenerateEquipmentInfo& row : reward->Rewards) {
        // The rows share one draw, so they are not independent. With chances 1, 0.5 and 0.2, a
        // draw of 0.3 grants the first two rows and skips the third.
        if (draw > row.Chance) continue;
        for (auto& piece : GenerateRandomEquipment(row.Rarity, row.Count)) {
            pieces.push_back(std::move(piece));
        }
    }
    // The local pointer keeps the manager alive while this coroutine is suspended in the await
    // below.
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IRewardsManager> rewards =
        rewardsManager_.Get();
    const ZazeZode::Adapters::Modules::Economy::TakeResultList granted =
        co_await rewards->TakeRewards(std::move(pieces));
    std::vector<std::shared_ptr<PeaceEquipmentTakeResult>> results;
    // The cast drops null results as well as other kinds. The combined result is made even when no
    // piece is left, so callers get an empty list and not null.
    for (const auto& result : granted) {
        if (auto piece = std::dynamic_pointer_cast<PeaceEquipmentTakeResult>(result)) {
            results.push_back(std::move(piece));
        }
    }
    co_return std::make_shared<ZazeZode::Game::PeaceEquipmentsTakeResult>(std::move(results));
}

}  // namespace Tarnwell::Game::Economy
