#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/rewards/ChestReward.h"
#include "game/data/rewards/EnergyReward.h"
#include "platform/json/JsonFields.h"

namespace Tarnwell::Game::Data::Battle {

// One campaign level: the enemy's unit row and strength level, the chest granted free for a
// win with its energies, and the energies that come with the chest for watching an ad.
struct MainLevelData {
    // The level's number as the player sees it.
    std::int32_t Level = 0;
    std::string UnitId;
    std::int32_t EnemyLevel = 1;
    std::shared_ptr<ZazeZode::Game::ChestReward> Reward;
    std::vector<std::shared_ptr<ZazeZode::Game::EnergyReward>> EnergyRewards;
    std::vector<std::shared_ptr<ZazeZode::Game::EnergyReward>> AdsEnergyRewards;

    void VisitFields(Platform::JsonFields& fields) {
        fields("Level", Level);
        fields("UnitId", UnitId);
        fields("EnemyLevel", EnemyLevel);
        fields("Reward", Reward);
        fields("EnergyRewards", EnergyRewards);
        fields("AdsEnergyRewards", AdsEnergyRewards);
    }
};

}  // namespace Tarnwell::Game::Data::Battle
