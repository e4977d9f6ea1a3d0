#pragma once

#include <cstdint>
#include <string>

#include "core/configs/BaseConfig.h"
#include "platform/types/TypeName.h"
#include "services/gameserver/GameServerSettings.h"
#include "services/gameserver/IGameServerConfig.h"

namespace ZazeZode::Modules::GameServer {

// The game backend's config, design data read from "configs/game_server_config.json"
// (ServerDelay). The address and the shared key are deployment settings: they are never read
// from or written to the config's text.
class GameServerConfig final : public Core::BaseConfig, public IGameServerConfig {
    BUNKER_TYPE("ZazeZode.Modules.GameServer", GameServerConfig, "ZazeZode.Modules.GameServer")

public:
    static constexpr const char* ConfigKey = "game_server_config";

    explicit GameServerConfig(GameServerSettings settings = {})
        : BaseConfig(ConfigKey), settings_(std::move(settings)) {}

    const std::string& ServerUrl() const override { return settings_.ServerUrl; }
    const std::string& ApiKey() const override { return settings_.ApiKey; }
    std::int32_t ServerDelay() const override { return serverDelay_; }

    void VisitFields(Platform::JsonFields& fields) override { fields("ServerDelay", serverDelay_); }

private:
    GameServerSettings settings_;
    std::int32_t serverDelay_ = 10;
};

}  // namespace ZazeZode::Modules::GameServer
