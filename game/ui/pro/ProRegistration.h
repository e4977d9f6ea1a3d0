#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The Pro subscription's store card and its rewards alert.
class ProRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
