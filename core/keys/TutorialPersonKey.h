#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Names one tutorial character.
class TutorialPersonKey : public Key {
    BUNKER_TYPE("ZazeZode.Core", TutorialPersonKey, "ZazeZode.Core")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Core
