#pragma once

#include "platform/engine/Vector3.h"

namespace Tarnwell::Game::Battle::Components {

// Where the unit was placed; it walks back here after an attack.
struct StartPosition {
    Platform::Vector3 position;
};

}  // namespace Tarnwell::Game::Battle::Components
