#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one item chain: the chain's GUID Id.
class ItemsChainKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", ItemsChainKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
