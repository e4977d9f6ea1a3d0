#pragma once

#include "core/composition/Registry.h"

namespace Tarnwell::Game::UI {

// The offline-income screen and its energy rows.
class OfflineIncomeRegistration {
public:
    static void Register(ZazeZode::Core::Registry& registry);
};

}  // namespace Tarnwell::Game::UI
