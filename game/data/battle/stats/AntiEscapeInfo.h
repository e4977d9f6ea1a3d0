/*
 * Makes AntiEscape a chance kind of its own; EscapeStatInfo includes this header because it passes
 * the class as its Anti argument.
 */
#pragma once

#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// Lowers the opponent's dodge chance.
class AntiEscapeInfo final : public ChanceStatInfo<AntiEscapeInfo, BattleStatType::AntiEscape> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", AntiEscapeInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
