/*
 * Turns a score reward into progression points: the count goes through the feed buffs, is cut to
 * an int and is then added to the score.
 */
#include "game/economy/processors/KrakenScoreRewardProcessor.h"

#include "common/masked/MaskedMath.h"
#include "game/data/buffs/FeedBuffData.h"
#include "game/economy/KrakenScoreTakeResult.h"

namespace Tarnwell::Game::Economy {

double KrakenScoreRewardProcessor::Calculate(
    const ZazeZode::Game::KrakenScoreReward& reward) const {
    return ZazeZode::Common::MaskedMath::Truncate<int>(
        buffsManager_->CalculateBuff<ZazeZode::Game::FeedBuffData>(
            static_cast<float>(reward.Count)));
}

Platform::Task<KrakenScoreRewardProcessor::ResultPtr> KrakenScoreRewardProcessor::Take(
    std::shared_ptr<ZazeZode::Game::KrakenScoreReward> reward, TakeParamsList /*takeParams*/) {
    // Sharing Calculate keeps the granted score equal to the announced one while the buffs stay
    // the same. The result carries this buffed number, not the record's own count.
    const int count = static_cast<int>(Calculate(*reward));
    progressionManager_->AddScore(count);
    co_return std::make_shared<ZazeZode::Game::KrakenScoreTakeResult>(count);
}

}  // namespace Tarnwell::Game::Economy
