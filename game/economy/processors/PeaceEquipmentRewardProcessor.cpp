#include "game/economy/processors/PeaceEquipmentRewardProcessor.h"

#include "game/economy/PeaceEquipmentTakeResult.h"

namespace Tarnwell::Game::Economy {

Platform::Task<PeaceEquipmentRewardProcessor::ResultPtr> PeaceEquipmentRewardProcessor::Take(
    std::shared_ptr<ZazeZode::Game::PeaceEquipmentReward> reward, TakeParamsList /*takeParams*/) {
    // The manager logs a kind it does not know.
    if (!equipmentsManager_->AddEquipment(reward->Id, reward->Count, 1, 0)) co_return nullptr;
    co_return std::make_shared<ZazeZode::Game::PeaceEquipmentTakeResult>(reward->Id, reward->Count);
}

}  // namespace Tarnwell::Game::Economy
