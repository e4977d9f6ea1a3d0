#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The offers' icons, full views, alert and store block.
class OffersUIRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
