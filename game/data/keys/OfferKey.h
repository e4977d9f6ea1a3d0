#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one offer: the GUID Id of its offers config row.
class OfferKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", OfferKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
