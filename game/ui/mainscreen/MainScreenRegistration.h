#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI::Main {

// The main screen over the board: its info block with the bunker's level bar, the quests,
// progress-item and milestone strips, and the quests' texts and pictures.
class MainScreenRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI::Main
