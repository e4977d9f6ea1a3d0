/*
 * Gives the AntiCombo kind its own class over the shared chance form; ComboStatInfo names this
 * class as its Anti argument.
 */
#pragma once

#include "game/data/battle/stats/ChanceStatInfo.h"
#include "platform/types/TypeName.h"

namespace Tarnwell::Game::Managers::Battle {

// Lowers the opponent's combo chance.
class AntiComboInfo final : public ChanceStatInfo<AntiComboInfo, BattleStatType::AntiCombo> {
    BUNKER_TYPE("Tarnwell.Game.Managers.Battle", AntiComboInfo, "Tarnwell.Runtime")

public:
    using ChanceStatInfo::ChanceStatInfo;
};

}  // namespace Tarnwell::Game::Managers::Battle
