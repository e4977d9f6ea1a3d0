/*
 * Resolves the upgrades manager that subclasses read, so InjectServices must run before their
 * checks.
 */
#include "game/economy/feats/checkers/UpgradeFeatChecker.h"

#include "game/economy/upgrades/UpgradesManager.h"

namespace Tarnwell::Game::Economy {

void UpgradeFeatChecker::InjectServices(Platform::IObjectResolver& resolver) {
    upgradesManager_ = resolver.Resolve<UpgradesManager>();
}

}  // namespace Tarnwell::Game::Economy
