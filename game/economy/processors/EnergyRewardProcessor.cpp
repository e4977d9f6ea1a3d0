/*
 * Works out how much energy a reward gives and adds it. Calculate turns the amount info into a
 * number; Take starts from it, applies the feed-energy buffs when the parameters name a source
 * item, and cuts to whole units last.
 */
#include "game/economy/processors/EnergyRewardProcessor.h"

#include "common/masked/MaskedMath.h"
#include "game/data/buffs/FeedEnergyBuffData.h"
#include "game/data/rewards/FixedAmountRewardInfo.h"
#include "game/data/rewards/PercentageAmountRewardInfo.h"
#include "game/economy/EnergyTakeResult.h"
#include "game/economy/SourceRewardTakeParams.h"
#include "game/economy/buffs/infos/FeedEnergyBuffAdditionalInfo.h"

namespace Tarnwell::Game::Economy {

using ZazeZode::Game::EnergyReward;

double EnergyRewardProcessor::Calculate(const EnergyReward& reward) const {
    if (const auto* percentage = dynamic_cast<const ZazeZode::Game::PercentageAmountRewardInfo*>(
            reward.AmountInfo.get())) {
        // Single precision, as the pool fraction is defined.
        const float pool = static_cast<float>(energyManager_->CalculateMaxPool(reward.EnergyKey));
        // The percentage is a plain factor, not out of a hundred: 0.25 of a pool of 50 gives 12.5.
        return static_cast<double>(percentage->Percentage * pool);
    }
    if (const auto* fixed =
            dynamic_cast<const ZazeZode::Game::FixedAmountRewardInfo*>(reward.AmountInfo.get())) {
        return fixed->Amount;
    }
    // Reached when the amount info is null or of neither kind.
    return 0;
}

Platform::Task<EnergyRewardProcessor::ResultPtr> EnergyRewardProcessor::Take(
    std::shared_ptr<EnergyReward> reward, TakeParamsList takeParams) {
    double amount = Calculate(*reward);
    if (auto source =
            FirstOf<ZazeZode::Adapters::Modules::Economy::SourceRewardTakeParams>(takeParams)) {
        const FeedEnergyBuffAdditionalInfo info(source->ItemKey);
        amount = buffsManager_->CalculateBuff<ZazeZode::Game::FeedEnergyBuffData>(
            ZazeZode::Common::MaskedMath::NarrowToFloat(amount), &info);
    }
    // Cut once, after the buffs, so they work on the fraction too; an unbuffed 12.5 adds 12, and
    // the result reports the same 12.
    const int count = ZazeZode::Common::MaskedMath::Truncate<int>(amount);
    energyManager_->AddEnergy(reward->EnergyKey, count, std::nullopt, true, false);
    co_return std::make_shared<ZazeZode::Game::EnergyTakeResult>(reward->EnergyKey, count);
}

}  // namespace Tarnwell::Game::Economy
