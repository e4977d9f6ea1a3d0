#pragma once

namespace Tarnwell::Game::Battle::Components {

// Seconds left before the unit's turn starts.
struct DelayChangeActive {
    float delay = 0.0f;
};

}  // namespace Tarnwell::Game::Battle::Components
