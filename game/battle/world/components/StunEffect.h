#pragma once

#include <cstdint>

namespace Tarnwell::Game::Battle::Components {

// The unit's next turn is skipped.
struct StunEffect {
    std::int32_t duration = 1;
};

}  // namespace Tarnwell::Game::Battle::Components
