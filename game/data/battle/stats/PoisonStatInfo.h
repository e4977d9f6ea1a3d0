#pragma once

#include "game/data/battle/stats/AntiPoisonInfo.h"
#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The chance that a hit poisons the target.
class PoisonStatInfo final
    : public ChanceStatInfo<PoisonStatInfo, BattleStatType::Poison, AntiPoisonInfo> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", PoisonStatInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
