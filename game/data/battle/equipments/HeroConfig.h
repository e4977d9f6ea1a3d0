#pragma once

#include <cstdint>
#include <vector>

#include "game/data/battle/RequiredJsonConfig.h"
#include "game/data/battle/equipments/HeroLevelData.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Data::Equipments {

// The hero's levels, level index 0 first (their number fixes the highest level); reaching
// index n + 1 from n takes BaseExp × (n + 1) experience.
class HeroConfig : public Battle::RequiredJsonConfig {
    BUNKER_TYPE("Tarnwell.Game.Data.Equipments", HeroConfig, "Tarnwell.Runtime")

public:
    HeroConfig() : RequiredJsonConfig("hero_levels_config") {}

    std::int32_t BaseExp = 0;
    std::vector<HeroLevelData> Levels;

    void VisitFields(Platform::JsonFields& fields) override {
        fields("base_exp", BaseExp);
        fields("levels", Levels);
    }
};

}  // namespace Tarnwell::Game::Data::Equipments
