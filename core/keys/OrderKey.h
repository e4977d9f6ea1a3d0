#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Names one display layer (screen order) of the screen system.
class OrderKey : public Key {
    BUNKER_TYPE("ZazeZode.Core", OrderKey, "ZazeZode.Core")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Core
