#pragma once

#include "game/data/battle/stats/ValueStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// How fast a fighter acts.
class SpeedStatInfo final : public ValueStatInfo<SpeedStatInfo, BattleStatType::Speed> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", SpeedStatInfo, "Tarnwell.Runtime")

public:
    using ValueStatInfo::ValueStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
