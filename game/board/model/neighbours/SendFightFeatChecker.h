#pragma once

#include <string>
#include <utility>

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// An item of the kind was sent against a board enemy.
class SendFightFeatChecker final : public IFeatChecker {
public:
    explicit SendFightFeatChecker(std::string itemId) : ItemId(std::move(itemId)) {}

    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::SendFightItem;
    }

    // The attacking kind's id.
    const std::string ItemId;
};

}  // namespace Tarnwell::Game::Board
