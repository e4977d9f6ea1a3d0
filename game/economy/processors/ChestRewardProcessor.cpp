/*
 * Takes a chest reward by waiting for the chests manager to open the chest, then wrapping what it
 * returned.
 */
#include "game/economy/processors/ChestRewardProcessor.h"

#include "game/economy/ChestTakeResult.h"

namespace Tarnwell::Game::Economy {

Platform::Task<ChestRewardProcessor::ResultPtr> ChestRewardProcessor::Take(
    std::shared_ptr<ZazeZode::Game::ChestReward> reward, TakeParamsList /*takeParams*/) {
    std::shared_ptr<Board::IChestsManager> chests = chestsManager_.Get();
    auto results = co_await chests->OpenChest(reward->ChestKey.ToString());
    // No results gives a null take result, not an empty one.
    if (!results) co_return nullptr;
    co_return std::make_shared<ZazeZode::Game::ChestTakeResult>(std::move(*results));
}

}  // namespace Tarnwell::Game::Economy
