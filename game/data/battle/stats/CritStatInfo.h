#pragma once

#include "game/data/battle/stats/AntiCritInfo.h"
#include "game/data/battle/stats/StatInfoOf.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The chance of a critical hit (the headline number) and its damage factor. Sums grow only
// the chance: a total keeps the factor of the first crit met.
class CritStatInfo final : public StatInfoOf<CritStatInfo, BattleStatType::Crit, AntiCritInfo> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", CritStatInfo, "Tarnwell.Runtime")

public:
    CritStatInfo() = default;
    CritStatInfo(float chance, float value) : Chance(chance), Value(value) {}

    float Chance = 0.0f;
    float Value = 0.0f;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("chance", Chance);
        fields("value", Value);
    }

    float& Number() { return Chance; }
    float Number() const { return Chance; }
};

}  // namespace Tarnwell::Game::Managers::Battle
