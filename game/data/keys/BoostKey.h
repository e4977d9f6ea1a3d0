#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one boost: the GUID Id of its boosts config row.
class BoostKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", BoostKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
