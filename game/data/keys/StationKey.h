#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one station the player can own: the station's GUID Id.
class StationKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", StationKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
