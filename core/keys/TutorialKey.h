#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Names one tutorial.
class TutorialKey : public Key {
    BUNKER_TYPE("ZazeZode.Core", TutorialKey, "ZazeZode.Core")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Core
