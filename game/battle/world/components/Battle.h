#pragma once

#include <cstdint>

namespace Tarnwell::Game::Battle::Components {

// The battle entity's living units per side: raised by one per spawned unit, lowered by one
// per dead unit.
struct Battle {
    std::int32_t EnemyCount = 0;
    std::int32_t AllyCount = 0;
};

}  // namespace Tarnwell::Game::Battle::Components
