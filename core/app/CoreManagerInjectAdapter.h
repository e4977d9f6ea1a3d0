#pragma once

#include "core/app/ManagerInitializer.h"
#include "core/modules/SceneInjectAdapter.h"

namespace ZazeZode::Core {

// Registers the manager start-up, built by the container with every IManager. Lives beside
// ManagerInitializer because the modules library sits below the application's.
class CoreManagerInjectAdapter final : public SceneInjectAdapter {
public:
    void Configure(Platform::ContainerBuilder& builder) override {
        builder.Register<ManagerInitializer>();
    }
};

}  // namespace ZazeZode::Core
