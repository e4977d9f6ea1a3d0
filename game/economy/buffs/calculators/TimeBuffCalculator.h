#pragma once

#include "game/data/buffs/TimeBuffData.h"
#include "game/economy/buffs/ChainBuffCalculator.h"
#include "game/economy/buffs/infos/TimeBuffAdditionalInfo.h"

namespace Tarnwell::Game::Economy {

// The charge period of a timed generator: the buffs of its chain.
class TimeBuffCalculator final
    : public ChainBuffCalculator<ZazeZode::Game::TimeBuffData, TimeBuffAdditionalInfo> {
    BUNKER_TYPE("Tarnwell.Game.Economy", TimeBuffCalculator, "Tarnwell.Game")

public:
    using ChainBuffCalculator::ChainBuffCalculator;
};

}  // namespace Tarnwell::Game::Economy
