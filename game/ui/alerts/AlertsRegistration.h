#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI::Alerts {

// The board's feed alert and its full-board warning.
class AlertsRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI::Alerts
