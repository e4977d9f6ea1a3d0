#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one progress item of the board: the ItemId of its progress items row.
class EnemyKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", EnemyKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
