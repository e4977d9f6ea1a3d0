#pragma once

#include <memory>
#include <string>

#include "game/data/battle/stats/BaseStatDataOf.h"
#include "game/data/battle/stats/CritStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a CritStatInfo: the chance scales with the multiplier, the damage factor Value is
// copied as it is.
class CritData final : public BaseStatDataOf<Managers::Battle::CritStatInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", CritData, "Tarnwell.Runtime")

public:
    float Chance = 0.0f;
    float Value = 2.0f;

    std::string Title() const override { return "Крит"; }
    std::shared_ptr<Managers::Battle::CritStatInfo> GenerateStat(float multiplier) const override {
        return std::make_shared<Managers::Battle::CritStatInfo>(Chance * multiplier, Value);
    }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("Chance", Chance);
        fields("Value", Value);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
