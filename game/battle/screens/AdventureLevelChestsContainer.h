/*
 * Declares a screen behavior that pairs two reward views with two info buttons. Inject collects
 * the services and Init fills the views and subscribes the buttons; a press ends in OnInfoClick
 * with the chest and energies fixed at the time of Init.
 */
#pragma once

#include <memory>

#include "core/contracts/screens/IScreenBehavior.h"
#include "core/contracts/screens/IScreenSystem.h"
#include "game/battle/neighbours/RewardController.h"
#include "game/battle/screens/ChestInfoScreenParams.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRef.h"
#include "platform/types/TypeName.h"
#include "ui/screens/ScreenDisposables.h"
#include "ui/widgets/UIButton.h"

namespace Tarnwell::Game::Data::Battle {
class BattleLevelsConfig;
}
namespace Tarnwell::Game::Managers::Battle {
class BattleManager;
}

namespace Tarnwell::Game::Battle {

// The two chests the level to fight can give, free and for an ad, each with a button that
// explains it.
class AdventureLevelChestsContainer final : public Platform::Component,
                                            public ZazeZode::Core::IScreenBehavior {
    BUNKER_TYPE("Tarnwell.Game.Battle", AdventureLevelChestsContainer, "Tarnwell.Runtime")

public:
    Platform::ComponentRef<ZazeZode::Game::RewardController> rewardController;
    Platform::ComponentRef<ZazeZode::Game::RewardController> adsRewardController;
    // Both info buttons are optional: a missing one is skipped and its reward is still shown.
    Platform::ComponentRef<ZazeZode::UI::UIButton> mainRewardInfoButton;
    Platform::ComponentRef<ZazeZode::UI::UIButton> adsRewardInfoButton;

    void VisitFields(Platform::FieldVisitor& fields) override;
    void Inject(Platform::IObjectResolver& resolver) override;
    Platform::Task<> Init() override;
    // The chest is shared with the info screen's params, but energyRewards is only borrowed, and
    // its list must stay valid while that screen can read it.
    void OnInfoClick(std::shared_ptr<ZazeZode::Game::ChestReward> chest,
                     const EnergyRewardList* energyRewards);

private:
    std::shared_ptr<Managers::Battle::BattleManager> battleManager_;
    std::shared_ptr<const Data::Battle::BattleLevelsConfig> battleLevelsConfig_;
    // May be null; a press on an info button then does nothing.
    std::shared_ptr<ZazeZode::Core::IScreenSystem> screenSystem_;
    std::shared_ptr<ZazeZode::UI::ScreenDisposables> screenDisposables_;
};

}  // namespace Tarnwell::Game::Battle
