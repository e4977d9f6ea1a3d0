#pragma once
// Stand-in of the view of one piece of bunker equipment until the reward screens are built:
// the reward view with the background of the piece's rarity.

#include <memory>

#include "game/battle/neighbours/RewardController.h"
#include "platform/canvas/CanvasImage.h"

namespace ZazeZode::Game {

class PeaceEquipmentRewardController : public RewardController {
    BUNKER_TYPE("ZazeZode.Game", PeaceEquipmentRewardController, "ZazeZode.Game")

public:
    Platform::ComponentRef<Platform::CanvasImage> bg;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;

    Platform::Task<> InitByReward(std::shared_ptr<Adapters::Modules::Economy::IReward> reward,
                                  bool combineTitleAndAmount) override;

private:
    std::shared_ptr<const PeaceEquipmentsConfig> config_;
};

}  // namespace ZazeZode::Game
