#pragma once

#include <cstdint>

namespace Tarnwell::Game::Battle::Components {

// Ticks left, and the share of current health each tick takes.
struct Poison {
    std::int32_t count = 0;
    float damagePercentValue = 0.0f;
};

}  // namespace Tarnwell::Game::Battle::Components
