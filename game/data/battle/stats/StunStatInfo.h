#pragma once

#include "game/data/battle/stats/AntiStunInfo.h"
#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The chance that a hit stuns the target.
class StunStatInfo final : public ChanceStatInfo<StunStatInfo, BattleStatType::Stun, AntiStunInfo> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", StunStatInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
