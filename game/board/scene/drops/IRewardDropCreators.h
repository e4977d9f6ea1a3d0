#pragma once

#include <memory>

#include "game/board/scene/drops/IDropItemCreator.h"
#include "game/data/keys/EnergyKey.h"
#include "game/data/rewards/Currency.h"
#include "platform/engine/Vector3.h"

namespace Tarnwell::Game::Board {

// Makes the creators of the granted kinds whose counters live on the main screen: currency,
// energy and the bunker's score.
class IRewardDropCreators {
public:
    virtual ~IRewardDropCreators() = default;

    virtual std::shared_ptr<IDropItemCreator> Currency(
        std::shared_ptr<const ZazeZode::Game::Currency> currency, Platform::Vector3 spawnPosition,
        bool spawnInWorld) = 0;
    virtual std::shared_ptr<IDropItemCreator> Energy(ZazeZode::Game::EnergyKey energyKey,
                                                     int energyAmount,
                                                     Platform::Vector3 spawnPosition,
                                                     bool spawnInWorld) = 0;
    virtual std::shared_ptr<IDropItemCreator> Score(Platform::Vector3 spawnPosition,
                                                    bool spawnInWorld) = 0;
};

}  // namespace Tarnwell::Game::Board
