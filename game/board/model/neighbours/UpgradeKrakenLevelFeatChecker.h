#pragma once

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// The bunker reached a new level; the quests read the level from the progression.
class UpgradeKrakenLevelFeatChecker : public IFeatChecker {
public:
    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::UpgradeKrakenLevel;
    }
};

}  // namespace Tarnwell::Game::Board
