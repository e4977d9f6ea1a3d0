#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one energy kind: the GUID Id of its energy row.
class EnergyKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", EnergyKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
