#pragma once

#include "game/data/battle/stats/StatInfoOf.h"

namespace Tarnwell::Game::Managers::Battle {

// A kind whose number is a Value ("value").
template <class Self, BattleStatType Type, class Anti = void>
class ValueStatInfo : public StatInfoOf<Self, Type, Anti> {
public:
    ValueStatInfo() = default;
    explicit ValueStatInfo(float value) : Value(value) {}

    float Value = 0.0f;

    void VisitFields(Platform::JsonFields& fields) override { fields("value", Value); }

    float& Number() { return Value; }
    float Number() const { return Value; }
};

}  // namespace Tarnwell::Game::Managers::Battle
