#pragma once

#include <string>
#include <utility>

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// A board chest of the kind was used up.
class OpenChestFeatChecker final : public IFeatChecker {
public:
    explicit OpenChestFeatChecker(std::string itemId) : ItemId(std::move(itemId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::OpenChest;
    }

    // The chest kind's id.
    const std::string ItemId;
};

}  // namespace Tarnwell::Game::Board
