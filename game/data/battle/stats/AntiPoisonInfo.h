/*
 * Makes AntiPoison a chance kind; the inherited constructors let ChanceStatData build it from a
 * single float, the chance already scaled.
 */
#pragma once

#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// Lowers the opponent's poison chance.
class AntiPoisonInfo final : public ChanceStatInfo<AntiPoisonInfo, BattleStatType::AntiPoison> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", AntiPoisonInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
