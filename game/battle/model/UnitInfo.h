#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "game/data/battle/stats/StatInfo.h"
#include "game/data/battle/units/ActionInfo.h"
#include "game/data/battle/units/ViewComponent.h"

namespace Tarnwell::Game::Managers::Battle {

// One fighter handed to a battle: its look, its stats and its attacks. Made for one battle,
// which changes the additional stats in place, so every battle gets its own objects.
struct UnitInfo {
    UnitInfo() = default;
    UnitInfo(std::shared_ptr<const Data::Battle::ViewComponent> unitViewComponent,
             StatInfoList stats, StatInfoList additionalStats,
             std::vector<Data::Battle::ActionInfo> actionsInfo, bool isAlly)
        : UnitViewComponent(std::move(unitViewComponent)),
          Stats(std::move(stats)),
          AdditionalStats(std::move(additionalStats)),
          ActionsInfo(std::move(actionsInfo)),
          IsAlly(isAlly) {}

    std::shared_ptr<const Data::Battle::ViewComponent> UnitViewComponent;
    // The main stats: the battle reads the health and damage entries.
    StatInfoList Stats;
    StatInfoList AdditionalStats;
    std::vector<Data::Battle::ActionInfo> ActionsInfo;
    bool IsAlly = false;
};

}  // namespace Tarnwell::Game::Managers::Battle
