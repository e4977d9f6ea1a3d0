/*
 * Gives the AntiRegen kind its own class; a default-made one has a Chance of 0 until "chance" is
 * read or set.
 */
#pragma once

#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// Lowers the opponent's regeneration.
class AntiRegenInfo final : public ChanceStatInfo<AntiRegenInfo, BattleStatType::AntiRegen> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", AntiRegenInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
