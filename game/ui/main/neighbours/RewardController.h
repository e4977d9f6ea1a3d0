#pragma once
// The view of one reward in the least form the heads-up widgets need until the reward views
// land: the reward's icon, its amount and its title (or both joined by a blank), through the
// view adapters of EconomyViewFactory. A kind without adapter leaves the view as it was.

#include <memory>

#include "core/contracts/economy/IReward.h"
#include "game/ui/main/SkeletonOrImageController.h"
#include "platform/async/Task.h"
#include "platform/canvas/TextLabel.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::UI::Main {

class RewardController : public Platform::Component {
    BUNKER_TYPE("Tarnwell.Game.UI.Main", RewardController, "Tarnwell.Game")

public:
    using IReward = ZazeZode::Adapters::Modules::Economy::IReward;

    // Each optional.
    Platform::ComponentRef<Platform::TextLabel> rewardTitleText;
    Platform::ComponentRef<Platform::TextLabel> rewardText;
    Platform::ComponentRef<SkeletonOrImageController> view;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override { resolver_ = &resolver; }

    // Completes once the icon is shown.
    virtual Platform::Task<> InitByReward(std::shared_ptr<IReward> reward,
                                          bool combineTitleAndAmount);
    const std::shared_ptr<IReward>& Reward() const { return reward_; }

private:
    Platform::IObjectResolver* resolver_ = nullptr;
    std::shared_ptr<IReward> reward_;
};

}  // namespace Tarnwell::Game::UI::Main
