/*
 * Gives the AntiLifeSteal kind its own class; its number is stored under "chance", and its Anti
 * argument stays void, so it names no counterpart.
 */
#pragma once

#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// Lowers the opponent's life steal.
class AntiLifeStealInfo final
    : public ChanceStatInfo<AntiLifeStealInfo, BattleStatType::AntiLifeSteal> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", AntiLifeStealInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
