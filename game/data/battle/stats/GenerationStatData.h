#pragma once

#include <memory>

#include "game/data/battle/stats/BaseStatData.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Battle {

// A stat description with a factor: the spread of a main stat of generated equipment, or how
// an enemy's stat grows with its level.
struct GenerationStatData {
    std::shared_ptr<BaseStatData> StatData;
    float Multiplier = 0.0f;

    void VisitFields(Platform::JsonFields& fields) {
        fields("StatData", StatData);
        fields("Multiplier", Multiplier);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
