#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::UI {

// The audio library's part of the program: the audio config, filled from its design data.
class AudioRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::UI
