#pragma once
// The view of an energy reward that comes with a chest: the reward view over a background in
// the energy's reward colour.

#include <memory>

#include "game/battle/neighbours/RewardController.h"
#include "platform/canvas/CanvasImage.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Battle {

class EnergyRewardController final : public ZazeZode::Game::RewardController {
    BUNKER_TYPE("Tarnwell.Game.Battle", EnergyRewardController, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<Platform::CanvasImage> bg;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> InitByReward(
        std::shared_ptr<ZazeZode::Adapters::Modules::Economy::IReward> reward,
        bool combineTitleAndAmount) override;

private:
    std::shared_ptr<Economy::EnergyManager> energyManager_;
};

}  // namespace Tarnwell::Game::Battle
