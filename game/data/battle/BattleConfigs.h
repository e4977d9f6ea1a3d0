#pragma once

#include <memory>
#include <vector>

#include "core/configs/IJsonConfig.h"
#include "game/data/battle/equipments/BattleEquipmentsConfig.h"
#include "game/data/battle/equipments/EquipmentsViewConfig.h"
#include "game/data/battle/equipments/HeroConfig.h"
#include "game/data/battle/equipments/RarityChanceConfig.h"
#include "game/data/battle/levels/BattleLevelsConfig.h"
#include "game/data/battle/stats/AdditionalStatsConfig.h"
#include "game/data/battle/units/UnitsConfig.h"

namespace Tarnwell::Game::Data::Battle {

// One instance of each config of the adventure: units and campaign levels, hero equipment
// with its looks and additional stats, the generation tool and the hero's levels.
struct BattleConfigs {
    std::shared_ptr<UnitsConfig> Units = std::make_shared<UnitsConfig>();
    std::shared_ptr<BattleLevelsConfig> Levels = std::make_shared<BattleLevelsConfig>();
    std::shared_ptr<Equipments::BattleEquipmentsConfig> Equipments =
        std::make_shared<Equipments::BattleEquipmentsConfig>();
    std::shared_ptr<Equipments::EquipmentsViewConfig> EquipmentsView =
        std::make_shared<Equipments::EquipmentsViewConfig>();
    std::shared_ptr<AdditionalStatsConfig> AdditionalStats =
        std::make_shared<AdditionalStatsConfig>();
    std::shared_ptr<Equipments::RarityChanceConfig> RarityChance =
        std::make_shared<Equipments::RarityChanceConfig>();
    std::shared_ptr<Equipments::HeroConfig> Hero = std::make_shared<Equipments::HeroConfig>();

    // Calls visit with each config, typed, in list order.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        visit(Units);
        visit(Levels);
        visit(Equipments);
        visit(EquipmentsView);
        visit(AdditionalStats);
        visit(RarityChance);
        visit(Hero);
    }

    std::vector<std::shared_ptr<ZazeZode::Core::IJsonConfig>> JsonConfigs() const {
        std::vector<std::shared_ptr<ZazeZode::Core::IJsonConfig>> configs;
        ForEach([&configs](const auto& config) { configs.push_back(config); });
        return configs;
    }
    std::vector<std::shared_ptr<ZazeZode::Core::IConfig>> Configs() const {
        std::vector<std::shared_ptr<ZazeZode::Core::IConfig>> configs;
        ForEach([&configs](const auto& config) { configs.push_back(config); });
        return configs;
    }
};

}  // namespace Tarnwell::Game::Data::Battle
