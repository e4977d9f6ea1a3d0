/*
 * Describes damage by a base Value and builds the stat in two ways, from a multiplier of that
 * Value or from a finished number. Both ways pass through TruncatedStat.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/battle/stats/BaseStatDataOf.h"
#include "game/data/battle/stats/DamageStatInfo.h"
#include "game/data/battle/stats/IStatWithValue.h"
#include "game/data/battle/stats/TruncatedStat.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a DamageStatInfo; damage is always a whole number.
class DamageData final : public BaseStatDataOf<Managers::Battle::DamageStatInfo>,
                         public IStatWithValue {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", DamageData, "Tarnwell.Runtime")

public:
    float Value = 0.0f;

    std::string Title() const override { return "Урон"; }
    std::shared_ptr<Managers::Battle::DamageStatInfo> GenerateStat(
        float multiplier) const override {
        // Scaled before TruncatedStat, so a fractional Value still counts: 2.5 at multiplier 4
        // passes on 10.
        return std::make_shared<Managers::Battle::DamageStatInfo>(
            TruncatedStat(Value * multiplier));
    }

    float GetValue() const override { return Value; }
    // The argument replaces Value and no multiplier is applied; a caller wanting a scaled stat
    // starts from GetValue.
    std::shared_ptr<Managers::Battle::StatInfo> GenerateStatWithValue(float value) const override {
        return std::make_shared<Managers::Battle::DamageStatInfo>(TruncatedStat(value));
    }

    void VisitFields(Platform::JsonFields& fields) override { fields("Value", Value); }
};

}  // namespace Tarnwell::Game::Data::Battle
