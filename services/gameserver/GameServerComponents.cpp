#include "services/gameserver/GameServerComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "services/gameserver/CountryItemCellView.h"
#include "services/gameserver/CountrySelectorContainer.h"
#include "services/gameserver/IconSelectorContainer.h"
#include "services/gameserver/PlayerRegisterScreen.h"

namespace ZazeZode::Modules::GameServer {

void RegisterGameServerComponents(Platform::ComponentRegistry& registry) {
    registry.Register<PlayerRegisterScreen>();
    registry.Register<IconSelectorContainer>();
    registry.Register<CountrySelectorContainer>();
    registry.Register<CountryItemCellView>();
}

}  // namespace ZazeZode::Modules::GameServer
