/*
 * Gives the research tiers of the config a row each, in config order, until Take has no more, then
 * rebuilds the layout; locks and hints are left to the rows. Without a config the page stays as
 * the base Show left it.
 */
#include "game/ui/stations/UpgradesPageController.h"

#include "game/data/upgrades/UpgradesConfig.h"
#include "platform/di/IObjectResolver.h"

namespace Tarnwell::Game::UI::Stations {

void UpgradesPageController::Inject(Platform::IObjectResolver& resolver) {
    BasePageControllerOf::Inject(resolver);
    upgradesConfig_ = resolver.ResolveOptional<ZazeZode::Game::UpgradesConfig>();
}

void UpgradesPageController::Show() {
    BasePageControllerOf::Show();
    if (!upgradesConfig_) return;
    for (const auto& tier : upgradesConfig_->UpgradesTiers) {
        UpgradeLevelItemController* row = Take();
        if (row == nullptr) break;
        row->Init(tier, ItemsDisp());
    }
    RebuildLayout();
}

}  // namespace Tarnwell::Game::UI::Stations
