#pragma once

#include "game/data/battle/units/ActionPart.h"

namespace Tarnwell::Game::Battle::Components {

// The step of the attack in progress, one of the parts of the unit's ActionParts.
struct CurrentPart {
    const Data::Battle::ActionPart* part = nullptr;
};

}  // namespace Tarnwell::Game::Battle::Components
