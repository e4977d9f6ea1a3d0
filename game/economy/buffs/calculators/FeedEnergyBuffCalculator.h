#pragma once

#include "game/data/buffs/FeedEnergyBuffData.h"
#include "game/economy/buffs/ChainBuffCalculator.h"
#include "game/economy/buffs/infos/FeedEnergyBuffAdditionalInfo.h"

namespace Tarnwell::Game::Economy {

// The energy a fed item gives: the buffs of its chain.
class FeedEnergyBuffCalculator final
    : public ChainBuffCalculator<ZazeZode::Game::FeedEnergyBuffData, FeedEnergyBuffAdditionalInfo> {
    BUNKER_TYPE("Tarnwell.Game.Economy", FeedEnergyBuffCalculator, "Tarnwell.Game")

public:
    using ChainBuffCalculator::ChainBuffCalculator;
};

}  // namespace Tarnwell::Game::Economy
