#pragma once

#include "game/board/scene/drops/IRewardDropCreators.h"

namespace Tarnwell::Game::UI {

// The creators of the kinds whose counters are on the main screen, for the board's feeding.
class RewardDropCreators final : public Board::IRewardDropCreators {
public:
    std::shared_ptr<Board::IDropItemCreator> Currency(
        std::shared_ptr<const ZazeZode::Game::Currency> currency, Platform::Vector3 spawnPosition,
        bool spawnInWorld) override;
    std::shared_ptr<Board::IDropItemCreator> Energy(ZazeZode::Game::EnergyKey energyKey,
                                                    int energyAmount,
                                                    Platform::Vector3 spawnPosition,
                                                    bool spawnInWorld) override;
    std::shared_ptr<Board::IDropItemCreator> Score(Platform::Vector3 spawnPosition,
                                                   bool spawnInWorld) override;
};

}  // namespace Tarnwell::Game::UI
