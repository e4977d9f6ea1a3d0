#pragma once

#include <cstdint>

namespace Tarnwell::Game::Managers::Battle {

// How a battle ended, as the end of a battle carries it and the end-battle screen books it.
enum class BattleResult : std::int32_t {
    Win = 0,
    Lose = 1,
    Leave = 2,
};

}  // namespace Tarnwell::Game::Managers::Battle
