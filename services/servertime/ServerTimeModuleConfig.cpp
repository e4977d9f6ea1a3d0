#include "services/servertime/ServerTimeModuleConfig.h"

#include <utility>

#include "services/servertime/ServerTimeManager.h"

namespace ZazeZode::Services {

ServerTimeModuleConfig::ServerTimeModuleConfig(ServerTimeSettings settings)
    : BaseServerTimeModuleConfig("ServerTimeModuleConfig"), settings_(std::move(settings)) {}

void ServerTimeModuleConfig::Register(Platform::ContainerBuilder& builder,
                                      Core::IBehaviourRoot* /*behaviourRoot*/) {
    std::shared_ptr<ServerTimeModuleConfig> self = shared_from_this();
    builder.RegisterInstance(self).As<Core::BaseServerTimeModuleConfig>();
    builder
        .Register<ServerTimeManager>([self](Platform::IObjectResolver&) {
            return std::make_shared<ServerTimeManager>(self);
        })
        .As<Core::IServerTimeManager, Core::IManager, Core::IReinitable>();
}

}  // namespace ZazeZode::Services
