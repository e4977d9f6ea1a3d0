#pragma once

#include <cstdint>

namespace Tarnwell::Game::Managers::Battle {

// The seventeen kinds of fighting value; each has exactly one StatInfo class.
enum class BattleStatType : std::int32_t {
    Health = 0,
    Damage = 1,
    Crit = 2,
    Combo = 3,
    LifeSteal = 4,
    Speed = 5,
    Stun = 6,
    Poison = 7,
    Escape = 8,
    Regen = 9,
    AntiCrit = 10,
    AntiStun = 11,
    AntiPoison = 12,
    AntiLifeSteal = 13,
    AntiCombo = 14,
    AntiEscape = 15,
    AntiRegen = 16,
};

}  // namespace Tarnwell::Game::Managers::Battle
