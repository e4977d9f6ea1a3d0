#pragma once

#include "game/data/battle/stats/StatInfo.h"

namespace Tarnwell::Game::Battle::Components {

// The unit's additional stats: the objects of its fighter for this battle, changed in place
// when the opponents' anti-stats weaken them at the start.
struct AdditionalStats {
    Managers::Battle::StatInfoList stats;
};

}  // namespace Tarnwell::Game::Battle::Components
