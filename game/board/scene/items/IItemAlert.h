#pragma once

namespace Tarnwell::Game::Board {

// An alert shown among an item's children (an energy change); it stops when the item goes.
class IItemAlert {
public:
    virtual ~IItemAlert() = default;
    virtual void CancelAnimation() = 0;
};

}  // namespace Tarnwell::Game::Board
