#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/contracts/economy/ITakeResult.h"
#include "platform/async/Task.h"

namespace Tarnwell::Game::Board {

// The chests on the board and their uses left, and the chests a reward opens at once.
class IChestsManager {
public:
    virtual ~IChestsManager() = default;

    // A chest item was made: it gets the uses of its kind.
    virtual void AddChestItem(const std::string& itemId) = 0;
    // The results of the chest's rewards, one entry per granted thing; none when no chest has
    // the id.
    virtual Platform::Task<std::optional<
        std::vector<std::shared_ptr<ZazeZode::Adapters::Modules::Economy::ITakeResult>>>>
    OpenChest(std::string chestId) = 0;
};

}  // namespace Tarnwell::Game::Board
