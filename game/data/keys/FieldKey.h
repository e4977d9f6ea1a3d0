#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Game {

// Names one board field size: the field's GUID Id.
class FieldKey : public Core::Key {
    BUNKER_TYPE("ZazeZode.Game", FieldKey, "ZazeZode.Game")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Game
