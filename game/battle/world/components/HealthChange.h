#pragma once

namespace Tarnwell::Game::Battle::Components {

// A pending change of health, negative for damage, applied once per update.
struct HealthChange {
    float value = 0.0f;
};

}  // namespace Tarnwell::Game::Battle::Components
