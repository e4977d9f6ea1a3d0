#pragma once

#include "game/data/battle/stats/AntiComboInfo.h"
#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The chance of one more hit in the same turn.
class ComboStatInfo final
    : public ChanceStatInfo<ComboStatInfo, BattleStatType::Combo, AntiComboInfo> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", ComboStatInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
