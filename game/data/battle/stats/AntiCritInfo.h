/*
 * Gives the AntiCrit kind its own class over the shared chance form; CritStatInfo names it as the
 * counterpart of its kind.
 */
#pragma once

#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// Lowers the opponent's critical chance.
class AntiCritInfo final : public ChanceStatInfo<AntiCritInfo, BattleStatType::AntiCrit> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", AntiCritInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
