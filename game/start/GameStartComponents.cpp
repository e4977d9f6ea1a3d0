/*
 * Hands four start-up classes to the component registry, then passes the same registry to the
 * battle's own registration, so one call covers both sets.
 */
#include "game/start/GameStartComponents.h"

#include "game/battle/views/BattleViewComponents.h"
#include "game/start/BattleLifetimeScope.h"
#include "game/start/GameLifetimeScope.h"
#include "game/start/GameLoaderScreen.h"
#include "game/start/PlaceholderScreen.h"
#include "platform/engine/ComponentRegistry.h"

namespace Tarnwell {

void RegisterGameStartComponents(Platform::ComponentRegistry& registry) {
    registry.Register<GameLoaderScreen>();
    registry.Register<PlaceholderScreen>();
    registry.Register<GameLifetimeScope>();
    registry.Register<BattleLifetimeScope>();
    Game::Battle::RegisterBattleComponents(registry);
}

}  // namespace Tarnwell
