#pragma once

#include "game/data/buffs/FeedBuffData.h"
#include "game/economy/buffs/AllBuffsCalculator.h"

namespace Tarnwell::Game::Economy {

// The reward of feeding the bunker.
class FeedBuffCalculator final : public AllBuffsCalculator<ZazeZode::Game::FeedBuffData> {
    BUNKER_TYPE("Tarnwell.Game.Economy", FeedBuffCalculator, "Tarnwell.Game")
};

}  // namespace Tarnwell::Game::Economy
