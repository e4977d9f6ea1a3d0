#pragma once

#include "platform/ecs/Entity.h"

namespace Tarnwell::Game::Battle::Components {

// On a unit hit by an attack (not by poison): who hit it.
struct DamageSource {
    Platform::Entity sourceEntity;
};

}  // namespace Tarnwell::Game::Battle::Components
