#pragma once

#include <memory>

#include "core/modules/ConfigsStorage.h"
#include "core/modules/SceneInjectAdapter.h"

namespace ZazeZode::Core {

// Adds the configs of one storage to the scope that runs it. Without a storage nothing is
// registered.
class ConfigsStorageInjectAdapter final : public SceneInjectAdapter {
public:
    ConfigsStorageInjectAdapter() = default;
    explicit ConfigsStorageInjectAdapter(std::shared_ptr<ConfigsStorage> configsStorage)
        : storage(std::move(configsStorage)) {}

    std::shared_ptr<ConfigsStorage> storage;

    void Configure(Platform::ContainerBuilder& builder) override {
        if (storage) storage->Register(builder);
    }

    // The design tools refresh the storage; a running program leaves it as authored.
    void RefreshConfigs() {}
};

}  // namespace ZazeZode::Core
