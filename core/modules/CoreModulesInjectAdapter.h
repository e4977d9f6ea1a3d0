#pragma once

#include <memory>

#include "core/modules/IBehaviourRoot.h"
#include "core/modules/SceneInjectAdapter.h"
#include "core/modules/ZazeZodeConfig.h"

namespace ZazeZode::Core {

// Registers the framework's modules through the module list.
class CoreModulesInjectAdapter final : public SceneInjectAdapter {
public:
    CoreModulesInjectAdapter() = default;
    CoreModulesInjectAdapter(std::shared_ptr<ZazeZodeConfig> config,
                             std::shared_ptr<IBehaviourRoot> root = nullptr)
        : behaviourRoot(std::move(root)), zazeZodeConfig(std::move(config)) {}

    std::shared_ptr<IBehaviourRoot> behaviourRoot;
    std::shared_ptr<ZazeZodeConfig> zazeZodeConfig;

    // Without a module list nothing is registered.
    void Configure(Platform::ContainerBuilder& builder) override {
        if (zazeZodeConfig) {
            zazeZodeConfig->Register(builder, behaviourRoot.get());
        }
    }
};

}  // namespace ZazeZode::Core
