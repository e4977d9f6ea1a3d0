#pragma once

#include <cstdint>

#include "game/data/battle/units/ActionInfo.h"

namespace Tarnwell::Game::Battle::Components {

// The attack being made: one of the unit's own Actions (the pointer stays valid while the
// unit holds them), the index of its current part, and whether that part is done.
struct ActionParts {
    const Data::Battle::ActionInfo* actionInfo = nullptr;
    std::int32_t partIndex = 0;
    bool isNextPart = false;
};

}  // namespace Tarnwell::Game::Battle::Components
