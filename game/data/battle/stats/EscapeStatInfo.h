/*
 * Makes Escape a chance kind and, through the third template argument, pairs it with
 * AntiEscapeInfo, which must therefore be declared before this class.
 */
#pragma once

#include "game/data/battle/stats/AntiEscapeInfo.h"
#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// The chance of dodging a hit.
class EscapeStatInfo final
    : public ChanceStatInfo<EscapeStatInfo, BattleStatType::Escape, AntiEscapeInfo> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", EscapeStatInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
