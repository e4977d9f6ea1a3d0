#pragma once

namespace Tarnwell::Game::Battle::Components {

// The unit attacks again at the end of its action; chance is that of the next combo roll.
struct Combo {
    float chance = 0.0f;
};

}  // namespace Tarnwell::Game::Battle::Components
