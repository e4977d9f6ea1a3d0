#pragma once

#include <memory>
#include <string>
#include <utility>

#include "game/economy/feats/checkers/FeatChecker.h"

namespace Tarnwell::Game::Economy {

class UpgradesManager;

// A checker of a bought upgrade grade: the upgrade's id and the grades bought.
class UpgradeFeatChecker : public FeatChecker {
public:
    const std::string UpgradeId;

protected:
    explicit UpgradeFeatChecker(std::string upgradeId) : UpgradeId(std::move(upgradeId)) {}

    void InjectServices(Platform::IObjectResolver& resolver) override;

    std::shared_ptr<UpgradesManager> upgradesManager_;
};

}  // namespace Tarnwell::Game::Economy
