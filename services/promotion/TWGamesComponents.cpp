/*
 * Registers the promotion strip's container and item classes with the component registry that the
 * caller passes in.
 */
#include "services/promotion/TWGamesComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/promotion/TWGameItem.h"
#include "services/promotion/TWGamesContainer.h"

namespace ZazeZode::Modules::TWGames {

void RegisterTWGamesComponents(Platform::ComponentRegistry& registry) {
    registry.Register<TWGamesContainer>();
    registry.Register<TWGameItem>();
}

}  // namespace ZazeZode::Modules::TWGames
