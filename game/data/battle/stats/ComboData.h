#pragma once

#include <string>

#include "game/data/battle/stats/ChanceStatData.h"
#include "game/data/battle/stats/ComboStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a ComboStatInfo. ReductionMultiplier takes no part in generation: the combat
// reads it.
class ComboData final : public ChanceStatData<Managers::Battle::ComboStatInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", ComboData, "Tarnwell.Runtime")

public:
    float ReductionMultiplier = 0.5f;

    std::string Title() const override { return "Комбо"; }

    void VisitFields(Platform::JsonFields& fields) override {
        ChanceStatData::VisitFields(fields);
        fields("ReductionMultiplier", ReductionMultiplier);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
