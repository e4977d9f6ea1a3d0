#pragma once

namespace Tarnwell::Game::Board {

// What the rest of the game reads and adds of the bunker's progress. Header-only, so the
// folders the board builds on can use it.
class IProgressionManager {
public:
    virtual ~IProgressionManager() = default;

    virtual int Level() const = 0;
    // Starts an addition of score; level-ups it completes follow without being awaited.
    virtual void AddScore(int count) = 0;
};

}  // namespace Tarnwell::Game::Board
