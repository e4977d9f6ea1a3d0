#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/modules/SceneInjectAdapter.h"
#include "platform/di/ContainerBuilder.h"

namespace ZazeZode::Core {

// Registers existing objects (the scene's components, once there is an object tree) under
// their own type and the interfaces named with AddBehaviour<T, Interfaces...>.
class BehaviourInjectAdapter final : public SceneInjectAdapter {
public:
    template <class T, class... Interfaces>
    void AddBehaviour(std::shared_ptr<T> behaviour) {
        behaviours_.push_back(
            [behaviour = std::move(behaviour)](Platform::ContainerBuilder& builder) {
                builder.RegisterInstance(behaviour).template As<Interfaces...>();
            });
    }

    void Configure(Platform::ContainerBuilder& builder) override {
        for (const std::function<void(Platform::ContainerBuilder&)>& registerBehaviour :
             behaviours_) {
            registerBehaviour(builder);
        }
    }

private:
    std::vector<std::function<void(Platform::ContainerBuilder&)>> behaviours_;
};

}  // namespace ZazeZode::Core
