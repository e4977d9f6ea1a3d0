#pragma once

#include <memory>

#include "core/modules/BaseGameServerModuleConfig.h"
#include "platform/types/TypeName.h"
#include "services/gameserver/GameServerSettings.h"

namespace ZazeZode::Modules::GameServer {

// The "GameServer" module. Register adds this config, GameServerConfig (its address and key
// from the deployment settings), GameServerState (saved with the other states),
// GameServerManager and GameServerAnalyticsAdapter. Made with make_shared: it registers
// itself.
class GameServerModuleConfig final : public Core::BaseGameServerModuleConfig,
                                     public std::enable_shared_from_this<GameServerModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.GameServer", GameServerModuleConfig,
                "ZazeZode.Modules.GameServer")

public:
    explicit GameServerModuleConfig(GameServerSettings settings = {})
        : BaseGameServerModuleConfig("GameServerModuleConfig"), settings_(std::move(settings)) {}

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

private:
    GameServerSettings settings_;
};

}  // namespace ZazeZode::Modules::GameServer
