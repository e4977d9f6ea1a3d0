#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The rewarded-ad buttons and the ad confirmation alert of board reward items.
class AdsButtonsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
