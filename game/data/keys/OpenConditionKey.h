#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one feature that opens during play: the GUID Id of its open condition row. An empty key in
// a row means the row has no condition.
class OpenConditionKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", OpenConditionKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
