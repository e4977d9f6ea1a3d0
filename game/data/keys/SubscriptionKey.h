#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one subscription kind: the GUID Id of its subscriptions config row.
class SubscriptionKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", SubscriptionKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
