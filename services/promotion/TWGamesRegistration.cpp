/*
 * Hands the strip and its item to the registry as components, in one chained call.
 */
#include "services/promotion/TWGamesRegistration.h"

#include "services/promotion/TWGameItem.h"
#include "services/promotion/TWGamesContainer.h"

namespace ZazeZode::Modules::TWGames {

void TWGamesRegistration::Register(Core::Registry& registry) {
    registry.Component<TWGamesContainer>().Component<TWGameItem>();
}

}  // namespace ZazeZode::Modules::TWGames
