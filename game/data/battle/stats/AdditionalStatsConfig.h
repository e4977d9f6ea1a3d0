#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "game/data/battle/stats/BaseStatData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// The pool the additional stats of generated equipment are drawn from; the combat also reads
// the extra fields of its first combo and first poison description.
class AdditionalStatsConfig : public ZazeZode::Core::BaseConfig {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", AdditionalStatsConfig, "Tarnwell.Runtime")

public:
    AdditionalStatsConfig() : BaseConfig("AdditionalStatsConfig") {}

    std::vector<std::shared_ptr<BaseStatData>> AdditionalStatsData;

    std::string ConfigGroup() const override { return "Battle/AdditionalStats"; }

    void VisitFields(Platform::JsonFields& fields) override {
        fields("AdditionalStatsData", AdditionalStatsData);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
