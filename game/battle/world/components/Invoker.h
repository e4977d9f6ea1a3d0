#pragma once

#include "platform/ecs/Entity.h"

namespace Tarnwell::Game::Battle::Components {

// The shooter of a projectile.
struct Invoker {
    Platform::Entity entity;
};

}  // namespace Tarnwell::Game::Battle::Components
