#pragma once

#include <memory>

#include "game/battle/world/IBattleUnitView.h"
#include "game/battle/world/ViewHandle.h"

namespace Tarnwell::Game::Battle::Components {

// The view of a unit or a projectile, once it has loaded; the handle is released, and the
// view destroyed, when the entity is removed.
struct UnitController {
    std::shared_ptr<IBattleUnitView> unitViewController;
    ViewHandle viewHandle;
};

}  // namespace Tarnwell::Game::Battle::Components
