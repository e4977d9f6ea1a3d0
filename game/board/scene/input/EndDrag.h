#pragma once

namespace Tarnwell::Game::Board {

// The dragged board item was released. Published on the message bus.
struct EndDrag {
    friend bool operator==(const EndDrag&, const EndDrag&) = default;
};

}  // namespace Tarnwell::Game::Board
