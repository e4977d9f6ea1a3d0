#pragma once

#include "core/contracts/screens/IScreenParams.h"

namespace Tarnwell::Game::Board {

// The level-up alert: the bunker level before the level-up (the first of several when one
// addition raised more).
struct LevelUpParams final : ZazeZode::Core::IScreenParams {
    explicit LevelUpParams(int level) : Level(level) {}

    int Level;

    friend bool operator==(const LevelUpParams&, const LevelUpParams&) = default;
};

}  // namespace Tarnwell::Game::Board
