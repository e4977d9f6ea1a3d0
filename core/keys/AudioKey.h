#pragma once

#include "core/keys/Key.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// Names one entry of the audio config.
class AudioKey : public Key {
    BUNKER_TYPE("ZazeZode.Core", AudioKey, "ZazeZode.Core")

public:
    using Key::Key;
};

}  // namespace ZazeZode::Core
