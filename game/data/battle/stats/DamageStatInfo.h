/*
 * Gives the Damage kind its own class over ValueStatInfo; rounding isn't done here but in
 * DamageData, before construction.
 */
#pragma once

#include "game/data/battle/stats/ValueStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The damage of one hit.
class DamageStatInfo final : public ValueStatInfo<DamageStatInfo, BattleStatType::Damage> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", DamageStatInfo, "Tarnwell.Runtime")

public:
    using ValueStatInfo::ValueStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
