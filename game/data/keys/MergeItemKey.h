#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one board item kind: the GUID Id of its merge config row.
class MergeItemKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", MergeItemKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
