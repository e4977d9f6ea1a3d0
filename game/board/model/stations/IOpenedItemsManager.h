#pragma once

#include <string>

namespace Tarnwell::Game::Board {

// The item kinds the player has discovered.
class IOpenedItemsManager {
public:
    virtual ~IOpenedItemsManager() = default;

    virtual void OpenItem(const std::string& itemDataId) = 0;
};

}  // namespace Tarnwell::Game::Board
