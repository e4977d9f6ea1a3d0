#pragma once

#include <vector>

#include "game/data/battle/units/ActionInfo.h"

namespace Tarnwell::Game::Battle::Components {

// The attacks a unit can make.
struct Actions {
    std::vector<Data::Battle::ActionInfo> actionsInfo;
};

}  // namespace Tarnwell::Game::Battle::Components
