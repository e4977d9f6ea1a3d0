#pragma once

#include <string>
#include <utility>

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// A grade of a research upgrade was bought.
class ResearchUpgradeFeatChecker : public IFeatChecker {
public:
    explicit ResearchUpgradeFeatChecker(std::string upgradeId) : UpgradeId(std::move(upgradeId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::ResearchUpgrade;
    }

    const std::string UpgradeId;
};

}  // namespace Tarnwell::Game::Board
