#pragma once

namespace ZazeZode::Core {
class Registry;
}

namespace Tarnwell::Game::Board {

// The board scene's component classes: item views, their art and widgets, slots and their
// markers, the idle clock and the milestone lights.
class BoardSceneRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Board
