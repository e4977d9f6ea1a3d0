/*
 * Adds an energy's own colour to the ordinary reward view: the base class does the general setup,
 * and the background is then tinted from the energy manager's data.
 */
#include "game/battle/views/EnergyRewardController.h"

#include "game/data/rewards/EnergyReward.h"
#include "game/economy/energy/EnergyManager.h"
#include "platform/async/Forget.h"
#include "platform/di/IObjectResolver.h"
#include "platform/engine/FieldVisitor.h"

namespace Tarnwell::Game::Battle {

void EnergyRewardController::VisitFields(Platform::FieldVisitor& fields) {
    RewardController::VisitFields(fields);
    fields("bg", bg);
}

void EnergyRewardController::Inject(Platform::IObjectResolver& resolver) {
    RewardController::Inject(resolver);
    energyManager_ = resolver.ResolveOptional<Economy::EnergyManager>();
}

Platform::Task<> EnergyRewardController::InitByReward(
    std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward> reward,
    bool combineTitleAndAmount) {
    // Null for another kind of reward, which then keeps the base look. The pointer borrows from
    // reward, so reward is copied into the base call rather than moved.
    const auto* energy = dynamic_cast<const ZazeZode::Game::EnergyReward*>(reward.get());
    // Not awaited: the tint is applied without waiting for the base setup, and this task may
    // finish before it.
    Platform::Forget(RewardController::InitByReward(reward, combineTitleAndAmount));
    if (energy == nullptr || !energyManager_) co_return;
    const ZazeZode::Game::EnergyData* data = energyManager_->GetEnergyData(energy->EnergyKey);
    // An energy key without data leaves the background colour as it was.
    if (Platform::CanvasImage* image = bg.Get(); image != nullptr && data != nullptr) {
        image->SetColor(data->RewardColor);
    }
    co_return;
}

}  // namespace Tarnwell::Game::Battle
