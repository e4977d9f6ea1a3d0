/*
 * Declares a page whose rows are whole tiers: the base supplies the row handling, and this class
 * adds the config, resolved in Inject, and a Show that turns its tiers into rows. Inject must run
 * before Show for tiers to appear.
 */
#pragma once

#include <memory>

#include "game/ui/stations/BasePageControllerOf.h"
#include "game/ui/stations/UpgradeLevelItemController.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {
class UpgradesConfig;
}

namespace Tarnwell::Game::UI::Stations {

// The page of the research upgrades, tier by tier.
class UpgradesPageController final : public BasePageControllerOf<UpgradeLevelItemController> {
    BUNKER_TYPE("Tarnwell.Game.UI.Stations", UpgradesPageController, "Tarnwell.Game")

public:
    void Inject(Platform::IObjectResolver& resolver) override;
    void Show() override;

private:
    std::shared_ptr<const ZazeZode::Game::UpgradesConfig> upgradesConfig_;
};

}  // namespace Tarnwell::Game::UI::Stations
