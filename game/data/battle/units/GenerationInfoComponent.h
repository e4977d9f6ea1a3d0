#pragma once

#include <string>
#include <vector>

#include "core/configs/BaseComponent.h"
#include "game/data/battle/stats/GenerationStatData.h"
#include "game/data/battle/units/IUnitComponent.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Battle {

// The stats an enemy is generated with, each tied to the enemy's level by its multiplier.
class GenerationInfoComponent : public ZazeZode::Core::BaseComponent, public IUnitComponent {
    BUNKER_TYPE("Tarnwell.Game.Data.Battle", GenerationInfoComponent, "Tarnwell.Runtime")

public:
    std::vector<GenerationStatData> Stats;
    std::vector<GenerationStatData> AdditionalStats;

    std::string Title() const override { return "Инфо о генерации"; }
    void VisitFields(Platform::JsonFields& fields) override {
        fields("Stats", Stats);
        fields("AdditionalStats", AdditionalStats);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
