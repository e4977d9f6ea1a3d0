#pragma once

namespace Tarnwell::Game::Battle::Components {

// The damage of a unit's hit, or of a projectile as its shooter had it when it fired.
struct Damage {
    float value = 0.0f;
};

}  // namespace Tarnwell::Game::Battle::Components
