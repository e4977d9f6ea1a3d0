/*
 * Turns a request for a reward's flying icons into the creator of that kind, handed back through
 * the common IDropItemCreator interface. It keeps no state: each call makes a new object owned by
 * the returned pointer, so callers share nothing through this factory.
 */
#include "game/ui/drops/RewardDropCreators.h"

#include "game/ui/drops/CurrencyDropItemCreator.h"
#include "game/ui/drops/EnergyDropItemCreator.h"
#include "game/ui/drops/ScoreDropItemCreator.h"

namespace Tarnwell::Game::UI {

std::shared_ptr<Board::IDropItemCreator> RewardDropCreators::Currency(
    std::shared_ptr<const ZazeZode::Game::Currency> currency, Platform::Vector3 spawnPosition,
    bool spawnInWorld) {
    return std::make_shared<CurrencyDropItemCreator>(std::move(currency), spawnPosition,
                                                     spawnInWorld);
}

std::shared_ptr<Board::IDropItemCreator> RewardDropCreators::Energy(
    ZazeZode::Game::EnergyKey energyKey, int energyAmount, Platform::Vector3 spawnPosition,
    bool spawnInWorld) {
    // The amount only sets how many icons fly; the other two kinds take none.
    return std::make_shared<EnergyDropItemCreator>(std::move(energyKey), energyAmount,
                                                   spawnPosition, spawnInWorld);
}

std::shared_ptr<Board::IDropItemCreator> RewardDropCreators::Score(Platform::Vector3 spawnPosition,
                                                                   bool spawnInWorld) {
    // Score carries no key or amount, just where the icons start.
    return std::make_shared<ScoreDropItemCreator>(spawnPosition, spawnInWorld);
}

}  // namespace Tarnwell::Game::UI
