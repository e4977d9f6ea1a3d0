#pragma once

#include "game/data/battle/stats/AntiRegenInfo.h"
#include "game/data/battle/stats/ValueStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The part of its health a fighter regains each turn.
class RegenStatInfo final
    : public ValueStatInfo<RegenStatInfo, BattleStatType::Regen, AntiRegenInfo> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", RegenStatInfo, "Tarnwell.Runtime")

public:
    using ValueStatInfo::ValueStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
