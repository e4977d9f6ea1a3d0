#pragma once

#include "game/data/battle/stats/AntiLifeStealInfo.h"
#include "game/data/battle/stats/ValueStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The part of the damage dealt that heals the attacker.
class LifeStealStatInfo final
    : public ValueStatInfo<LifeStealStatInfo, BattleStatType::LifeSteal, AntiLifeStealInfo> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", LifeStealStatInfo, "Tarnwell.Runtime")

public:
    using ValueStatInfo::ValueStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
