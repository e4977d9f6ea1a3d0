/*
 * Makes AntiStun a chance kind by passing itself as Self, so the shared base knows the final class
 * and its enum value.
 */
#pragma once

#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// Lowers the opponent's stun chance.
class AntiStunInfo final : public ChanceStatInfo<AntiStunInfo, BattleStatType::AntiStun> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", AntiStunInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
