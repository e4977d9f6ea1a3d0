#include "core/modules/CoreLifetimeScope.h"

#include "platform/log/Log.h"

namespace ZazeZode::Core {

namespace {

void RunAdapters(const std::vector<std::shared_ptr<SceneInjectAdapter>>& adapters,
                 Platform::ContainerBuilder& builder, std::string_view nullError) {
    for (const std::shared_ptr<SceneInjectAdapter>& adapter : adapters) {
        if (!adapter) {
            Platform::Log::Error(nullError);
            continue;
        }
        adapter->Configure(builder);
    }
}

}  // namespace

void CoreLifetimeScope::Configure(Platform::ContainerBuilder& builder) {
    RunAdapters(coreInjectList, builder, "Core injector configure error: injectAdapter is null");
    RunAdapters(gameInjectList, builder, "Game injector configure error: injectAdapter is null");
}

std::shared_ptr<Platform::Container> CoreLifetimeScope::Build() {
    Platform::ContainerBuilder builder;
    Configure(builder);
    return builder.Build();
}

}  // namespace ZazeZode::Core
