/*
 * Values a boost reward as the sum of its buffs, or 0 for an unknown key.
 */
#include "game/economy/processors/BoostRewardProcessor.h"

namespace Tarnwell::Game::Economy {

double BoostRewardProcessor::Calculate(const BoostReward& reward) const {
    std::shared_ptr<ZazeZode::Game::BoostData> boost =
        boostsManager_->GetBoostData(reward.BoostKey);
    if (!boost) return 0;
    float sum = 0;
    for (const auto& buff : boost->BuffsData) {
        // Null entries and buffs without info add nothing.
        if (buff && buff->Info) sum += buff->Info->Value;
    }
    return sum;
}

}  // namespace Tarnwell::Game::Economy
