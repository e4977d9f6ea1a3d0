#pragma once

#include <memory>
#include <utility>

#include "core/composition/Registry.h"
#include "core/modules/SceneInjectAdapter.h"

namespace ZazeZode::Core {

// Adds what a Registry lists to the scope that runs it: a fresh object of each config, in
// order, then each type, in order.
class RegistryInjectAdapter final : public SceneInjectAdapter {
public:
    explicit RegistryInjectAdapter(std::shared_ptr<const Registry> registry)
        : registry_(std::move(registry)) {}

    void Configure(Platform::ContainerBuilder& builder) override {
        if (!registry_) return;
        registry_->MakeConfigs().Register(builder);
        registry_->RegisterTypes(builder);
    }

private:
    std::shared_ptr<const Registry> registry_;
};

}  // namespace ZazeZode::Core
