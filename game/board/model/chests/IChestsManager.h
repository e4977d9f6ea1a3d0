#pragma once

#include <string>

namespace Tarnwell::Game::Board {

// The chests on the board and their uses left.
class IChestsManager {
public:
    virtual ~IChestsManager() = default;

    // A chest item was made: it gets the uses of its kind.
    virtual void AddChestItem(const std::string& itemId) = 0;
};

}  // namespace Tarnwell::Game::Board
