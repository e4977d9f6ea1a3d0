#pragma once

#include <string>

namespace Tarnwell::Game::Battle::Components {

// An animation a system asked the unit's view for; the view sets isCompleted at the named
// event, or, without one, when the animation of that name completes. An empty eventName is
// none.
struct PlayAnimation {
    std::string animationName;
    std::string eventName;
    bool isCompleted = false;
};

}  // namespace Tarnwell::Game::Battle::Components
