#pragma once

#include "platform/ecs/Entity.h"

namespace Tarnwell::Game::Battle::Components {

// A projectile's target and its speed in units per second.
struct MoveToTarget {
    Platform::Entity entity;
    float speed = 0.0f;
};

}  // namespace Tarnwell::Game::Battle::Components
