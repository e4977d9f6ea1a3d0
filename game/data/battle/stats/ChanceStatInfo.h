/*
 * Holds the single float shared by the plain chance kinds; Anti names an opposing class and is
 * void by default.
 */
#pragma once

#include "game/data/battle/stats/StatInfoOf.h"

namespace Tarnwell::Game::Managers::Battle {

// A kind whose number is a Chance ("chance").
template <class Self, BattleStatType Type, class Anti = void>
class ChanceStatInfo : public StatInfoOf<Self, Type, Anti> {
public:
    ChanceStatInfo() = default;
    explicit ChanceStatInfo(float chance) : Chance(chance) {}

    float Chance = 0.0f;

    void VisitFields(Platform::JsonFields& fields) override { fields("chance", Chance); }

    // Returns Chance by reference, so writing to the result changes the stat itself.
    float& Number() { return Chance; }
    float Number() const { return Chance; }
};

}  // namespace Tarnwell::Game::Managers::Battle
