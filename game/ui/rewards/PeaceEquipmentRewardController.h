#pragma once

#include <memory>

#include "game/data/equipment/PeaceEquipmentsConfig.h"
#include "game/ui/rewards/RewardController.h"
#include "platform/canvas/CanvasImage.h"

namespace Tarnwell::Game::UI {

// A reward view that also tints its border and background with the rarity colours of a
// piece of bunker equipment.
class PeaceEquipmentRewardController final : public RewardController {
    BUNKER_TYPE("Tarnwell.Game.UI", PeaceEquipmentRewardController, "Tarnwell")

public:
    Platform::ComponentRef<Platform::CanvasImage> borderImage;
    Platform::ComponentRef<Platform::CanvasImage> bgImage;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    // Completes without waiting for the icon.
    Platform::Task<> InitByReward(Reward reward, bool combineTitleAndAmount) override;

private:
    std::shared_ptr<ZazeZode::Game::PeaceEquipmentsConfig> config_;
};

}  // namespace Tarnwell::Game::UI
