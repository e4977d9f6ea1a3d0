#pragma once

#include "core/composition/Registry.h"

namespace ZazeZode::Modules::KALDOCodes {

// The codes module's part of the program: the bonus-code screen, opened from the settings.
class CodesRegistration {
public:
    static void Register(Core::Registry& registry);
};

}  // namespace ZazeZode::Modules::KALDOCodes
