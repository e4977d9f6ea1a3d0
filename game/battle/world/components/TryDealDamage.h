#pragma once

#include "platform/ecs/Entity.h"

namespace Tarnwell::Game::Battle::Components {

// On an attacker: its hit lands on this target in the current update.
struct TryDealDamage {
    Platform::Entity targetEntity;
};

}  // namespace Tarnwell::Game::Battle::Components
