/*
 * Describes health by a base Value and builds the stat from a multiplier or from a finished
 * number. Unlike DamageData it never calls TruncatedStat: a Value of 25 at multiplier 1.5 gives
 * 37.5.
 */
#pragma once

#include <memory>
#include <string>

#include "game/data/battle/stats/BaseStatDataOf.h"
#include "game/data/battle/stats/HealthStatInfo.h"
#include "game/data/battle/stats/IStatWithValue.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a HealthStatInfo, fractions kept.
class HealthData final : public BaseStatDataOf<Managers::Battle::HealthStatInfo>,
                         public IStatWithValue {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", HealthData, "Tarnwell.Runtime")

public:
    float Value = 0.0f;

    std::string Title() const override { return "Hp"; }
    std::shared_ptr<Managers::Battle::HealthStatInfo> GenerateStat(
        float multiplier) const override {
        return std::make_shared<Managers::Battle::HealthStatInfo>(Value * multiplier);
    }

    float GetValue() const override { return Value; }
    // Takes the number as final and ignores Value, so passing GetValue() gives the same health as
    // GenerateStat with a multiplier of 1.
    std::shared_ptr<Managers::Battle::StatInfo> GenerateStatWithValue(float value) const override {
        return std::make_shared<Managers::Battle::HealthStatInfo>(value);
    }

    void VisitFields(Platform::JsonFields& fields) override { fields("Value", Value); }
};

}  // namespace Tarnwell::Game::Data::Battle
