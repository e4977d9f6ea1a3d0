#pragma once

#include <string>
#include <utility>

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// A board enemy of the kind was defeated.
class WinEnemyFeatChecker final : public IFeatChecker {
public:
    explicit WinEnemyFeatChecker(std::string itemId) : ItemId(std::move(itemId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::WinEnemy;
    }

    // The enemy kind's id.
    const std::string ItemId;
};

}  // namespace Tarnwell::Game::Board
