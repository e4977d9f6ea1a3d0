#pragma once

namespace Tarnwell::Game::Board {

class BaseItemController;

// A drag of a board item began. Published once per drag on the message bus.
struct StartDrag {
    BaseItemController* ItemController = nullptr;

    friend bool operator==(const StartDrag&, const StartDrag&) = default;
};

}  // namespace Tarnwell::Game::Board
