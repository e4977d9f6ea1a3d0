#pragma once

#include <memory>
#include <vector>

#include "core/modules/SceneInjectAdapter.h"
#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"

namespace ZazeZode::Core {

// The root container scope: runs the framework's inject adapters, then the game's, in list
// order. An empty entry is logged and skipped; an adapter that throws ends the composition.
class CoreLifetimeScope {
public:
    std::vector<std::shared_ptr<SceneInjectAdapter>> coreInjectList;
    std::vector<std::shared_ptr<SceneInjectAdapter>> gameInjectList;

    void Configure(Platform::ContainerBuilder& builder);
    // A new root container from Configure; called once, at start-up.
    std::shared_ptr<Platform::Container> Build();
};

}  // namespace ZazeZode::Core
