#pragma once

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Managers::Battle {

// A campaign level was won; the feats of won levels below the new level advance by one.
class CompleteBattleLevelFeatChecker final : public Board::IFeatChecker {
public:
    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::CompleteBattleLevel;
    }
};

}  // namespace Tarnwell::Game::Managers::Battle
