/*
 * Declares the register screen to the program: first the component types it is built from, then
 * the screen itself, tying its key to a name, an order group and a prefab.
 */
#include "services/gameserver/GameServerRegistration.h"

#include "services/gameserver/CountryItemCellView.h"
#include "services/gameserver/CountrySelectorContainer.h"
#include "services/gameserver/GameServerModuleScreenKeys.h"
#include "services/gameserver/IconSelectorContainer.h"
#include "services/gameserver/PlayerRegisterScreen.h"
#include "ui/screens/CoreOrderKeys.h"

namespace ZazeZode::Modules::GameServer {

void GameServerRegistration::Register(Core::Registry& registry) {
    registry.Component<PlayerRegisterScreen>()
        .Component<IconSelectorContainer>()
        .Component<CountrySelectorContainer>()
        .Component<CountryItemCellView>();
    // The prefab is named by plain text, so moving or renaming it means changing this path too.
    registry.Screen(GameServerModuleScreenKeys::AlertOrder::PlayerRegister, "PlayerRegister",
                    UI::CoreOrderKeys::AlertOrder, "prefabs/online/PlayerRegisterScreen");
}

}  // namespace ZazeZode::Modules::GameServer
