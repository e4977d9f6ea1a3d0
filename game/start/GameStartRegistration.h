#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell {

// The start-up's part of the game: the loader and the battle's stand-in screens with their
// component classes, the scenes' scopes, and the game's two display layers.
class GameStartRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell
