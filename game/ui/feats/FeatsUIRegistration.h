#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The quests screen, its rows and container, and the completed-tier alert.
class FeatsUIRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
