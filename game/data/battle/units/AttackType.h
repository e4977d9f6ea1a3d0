#pragma once

#include <cstdint>

namespace Tarnwell::Game::Data::Battle {

enum class AttackType : std::int32_t {
    Melee = 0,
    Range = 1,
};

}  // namespace Tarnwell::Game::Data::Battle
