#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI::Board {

// The board's information pieces shared by its screens: the stat rows of item kinds.
class BoardUIRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI::Board
