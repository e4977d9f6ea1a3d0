#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/modules/BaseServerTimeModuleConfig.h"
#include "platform/types/TypeName.h"
#include "services/servertime/ServerTimeSettings.h"

namespace ZazeZode::Services {

// The "ServerTime" module: registers this config and ServerTimeManager. Its settings come
// from the deployment (ServerTimeSettings), never from design data. Made with make_shared:
// it registers itself.
class ServerTimeModuleConfig : public Core::BaseServerTimeModuleConfig,
                               public std::enable_shared_from_this<ServerTimeModuleConfig> {
    BUNKER_TYPE("ZazeZode.Services", ServerTimeModuleConfig, "ZazeZode.Services")

public:
    explicit ServerTimeModuleConfig(ServerTimeSettings settings = {});

    const std::string& Url() const { return settings_.Url; }
    const std::string& SaltKey() const { return settings_.SaltKey; }
    const std::string& ApiKey() const { return settings_.ApiKey; }
    std::int32_t ServerDelay() const { return settings_.ServerDelay; }

    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

private:
    ServerTimeSettings settings_;
};

}  // namespace ZazeZode::Services
