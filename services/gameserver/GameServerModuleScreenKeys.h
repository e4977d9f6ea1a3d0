#pragma once

#include "core/keys/ScreenKey.h"

namespace ZazeZode::Modules::GameServer {

// The screens of the game-server module.
struct GameServerModuleScreenKeys {
    struct AlertOrder {
        static inline const Core::ScreenKey PlayerRegister{"c5821259-c605-41df-8b9b-b4f2dd9aed78"};
    };
};

}  // namespace ZazeZode::Modules::GameServer
