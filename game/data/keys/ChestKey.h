#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one chest of the chests config: the chest's GUID Id.
class ChestKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", ChestKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
