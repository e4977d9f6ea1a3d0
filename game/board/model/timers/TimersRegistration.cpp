/*
 * Registers the two timer managers and the state each one resolves in its constructor, naming for
 * each manager the interface it implements as well, IItemsTimeManager for the item timers and
 * IDayUpdatable for the refills.
 */
#include "game/board/model/timers/TimersRegistration.h"

#include "game/board/model/timers/ItemsTimeManager.h"
#include "game/board/model/timers/ItemsTimeState.h"
#include "game/board/model/timers/RadioRestorationManager.h"
#include "game/board/model/timers/RadioRestorationState.h"

namespace Tarnwell::Game::Board {

void TimersRegistration::Register(ZazeZode::Core::Registry& registry) {
    registry.Type<ItemsTimeManager, IItemsTimeManager>()
        .Type<ItemsTimeState>()
        .Type<RadioRestorationManager, Economy::IDayUpdatable>()
        .Type<RadioRestorationState>();
}

}  // namespace Tarnwell::Game::Board
