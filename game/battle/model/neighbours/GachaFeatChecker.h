#pragma once

#include "game/board/model/neighbours/IFeatChecker.h"

namespace Tarnwell::Game::Managers::Battle {

// A piece of hero equipment was summoned; every open feat of the summon kind advances by one.
class GachaFeatChecker final : public Board::IFeatChecker {
public:
    ZazeZode::Game::FeatType FeatType() const override { return ZazeZode::Game::FeatType::Gacha; }
};

}  // namespace Tarnwell::Game::Managers::Battle
