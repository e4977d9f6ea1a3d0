#pragma once

#include <cstdint>
#include <string>

#include "game/data/battle/stats/ChanceStatData.h"
#include "game/data/battle/stats/PoisonStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// Generates a PoisonStatInfo. DamagePercentValue and Count take no part in generation: the
// combat reads them.
class PoisonData final : public ChanceStatData<Managers::Battle::PoisonStatInfo> {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", PoisonData, "Tarnwell.Runtime")

public:
    float DamagePercentValue = 0.0f;
    std::int32_t Count = 0;

    std::string Title() const override { return "Отравление"; }

    void VisitFields(Platform::JsonFields& fields) override {
        ChanceStatData::VisitFields(fields);
        fields("DamagePercentValue", DamagePercentValue);
        fields("Count", Count);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
