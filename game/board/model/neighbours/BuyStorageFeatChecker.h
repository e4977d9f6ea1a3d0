#pragma once

#include <string>
#include <utility>

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// A grade of an upgrade was bought; the quests count it when the upgrade is a storage's.
class BuyStorageFeatChecker : public IFeatChecker {
public:
    explicit BuyStorageFeatChecker(std::string upgradeId) : UpgradeId(std::move(upgradeId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::BuyStorage;
    }

    const std::string UpgradeId;
};

}  // namespace Tarnwell::Game::Board
