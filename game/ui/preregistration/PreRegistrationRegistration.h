#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The pre-registration bonus screen and its opener.
class PreRegistrationRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
