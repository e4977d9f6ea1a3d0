#pragma once

#include "game/data/battle/stats/ValueStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// A fighter's health points.
class HealthStatInfo final : public ValueStatInfo<HealthStatInfo, BattleStatType::Health> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", HealthStatInfo, "Tarnwell.Runtime")

public:
    using ValueStatInfo::ValueStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
