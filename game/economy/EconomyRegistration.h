#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::Game {

// The economy's own services: the bonus-code handler that grants currency and the game's analytics
// events.
class EconomyRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::Game
