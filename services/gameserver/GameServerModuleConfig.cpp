/*
 * Puts the module's parts into the container: two ready-made instances, this config and one built
 * from its settings, then three types the container constructs itself. The backend address and key
 * enter here through settings_ and reach GameServerManager as IGameServerConfig.
 */
#include "services/gameserver/GameServerModuleConfig.h"

#include "core/contracts/app/IManager.h"
#include "core/modules/ConfigRegistration.h"
#include "core/save/ISavable.h"
#include "services/gameserver/GameServerAnalyticsAdapter.h"
#include "services/gameserver/GameServerConfig.h"
#include "services/gameserver/GameServerManager.h"
#include "services/gameserver/GameServerState.h"

namespace ZazeZode::Modules::GameServer {

void GameServerModuleConfig::Register(Platform::ContainerBuilder& builder,
                                      Core::IBehaviourRoot* /*behaviourRoot*/) {
    Core::RegisterConfigInstance<Core::BaseGameServerModuleConfig, Core::BaseModuleConfig>(
        builder, shared_from_this());
    // settings_ is passed rather than moved, so this config still holds its settings after
    // Register.
    Core::RegisterConfigInstance<IGameServerConfig>(builder,
                                                    std::make_shared<GameServerConfig>(settings_));
    builder.Register<GameServerState>().As<Core::BaseSavable, Core::ISavable>();
    builder.Register<GameServerManager>().As<Core::IGameServerManager, Core::IManager>();
    builder.Register<GameServerAnalyticsAdapter>().As<IGameServerAnalyticsAdapter>();
}

}  // namespace ZazeZode::Modules::GameServer
