#pragma once

#include "platform/ecs/Entity.h"

namespace Tarnwell::Game::Battle::Components {

// The opponent a unit attacks.
struct Target {
    Platform::Entity entity;
};

}  // namespace Tarnwell::Game::Battle::Components
