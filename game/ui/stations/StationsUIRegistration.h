#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI::Stations {

// The stations screen, its pages and rows, and the buy-station alert.
class StationsUIRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI::Stations
