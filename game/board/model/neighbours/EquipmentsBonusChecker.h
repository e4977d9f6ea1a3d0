#pragma once

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Board {

// The bunker's worn equipment changed, and with it the feeding bonus it gives.
class EquipmentsBonusChecker : public IFeatChecker {
public:
    ZazeZode::Game::FeatType FeatType() const override {
        return ZazeZode::Game::FeatType::GetBonusByEquipments;
    }
};

}  // namespace Tarnwell::Game::Board
