#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/contracts/screens/IScreenParams.h"
#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/EnergyReward.h"

namespace Tarnwell::Game::Battle {

using EnergyRewardList = std::vector<std::shared_ptr<ZazeZode::Game::EnergyReward>>;

// The chest an info screen explains and the energies that come with it (none: no list).
// Equal when both name the same chest record and the same list.
struct ChestInfoScreenParams final : ZazeZode::Core::IScreenParams {
    ChestInfoScreenParams(std::shared_ptr<ZazeZode::Game::ChestReward> chestReward,
                          const EnergyRewardList* energyRewards)
        : ChestReward(std::move(chestReward)), EnergyRewards(energyRewards) {}

    const std::shared_ptr<ZazeZode::Game::ChestReward> ChestReward;
    // Points into the design data, which outlives every screen.
    const EnergyRewardList* const EnergyRewards;

    bool operator==(const ChestInfoScreenParams& other) const {
        return ChestReward == other.ChestReward && EnergyRewards == other.EnergyRewards;
    }
};

}  // namespace Tarnwell::Game::Battle
