#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Names one screen of the screen system.
class ScreenKey : public Key {
    BUNKER_TYPE("ZazeZode.Core", ScreenKey, "ZazeZode.Core")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Core
