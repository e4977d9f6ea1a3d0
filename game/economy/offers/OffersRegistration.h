#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::Economy {

// Offers: the manager, the checkers of their triggers and their saved state.
class OffersRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::Economy
