#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::Modules::GameServer {

// The game-server module's part of the program: the player register screen and its parts.
class GameServerRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::Modules::GameServer
