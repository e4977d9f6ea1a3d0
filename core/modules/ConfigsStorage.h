#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/configs/BaseConfig.h"
#include "core/modules/ConfigRegistration.h"
#include "platform/di/ContainerBuilder.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// A list of config objects that a scene adds to its container through
// ConfigsStorageInjectAdapter. AddConfig<T, Interfaces...> keeps the class of each, so the
// config is served under T, its config roles and the interfaces named.
class ConfigsStorage {
    BUNKER_TYPE("ZazeZode.Core", ConfigsStorage, "ZazeZode.Core")

public:
    // Only read by design tools.
    std::vector<std::string> paths;
    std::vector<std::shared_ptr<BaseConfig>> excludes;

    template <class T, class... Interfaces>
    void AddConfig(std::shared_ptr<T> config) {
        std::shared_ptr<BaseConfig> asConfig = config;
        entries_.push_back(
            Entry{std::move(asConfig), [config](Platform::ContainerBuilder& builder) {
                      RegisterConfigInstance<Interfaces...>(builder, config);
                  }});
        configs_.push_back(entries_.back().config);
    }

    const std::vector<std::shared_ptr<BaseConfig>>& Configs() const { return configs_; }

    // Every config in list order.
    void Register(Platform::ContainerBuilder& builder) const {
        for (const Entry& entry : entries_) entry.registerConfig(builder);
    }

    // The design tools fill the list; a running program leaves it as authored.
    void RefreshConfigs() {}

private:
    struct Entry {
        std::shared_ptr<BaseConfig> config;
        std::function<void(Platform::ContainerBuilder&)> registerConfig;
    };

    std::vector<Entry> entries_;
    std::vector<std::shared_ptr<BaseConfig>> configs_;
};

}  // namespace ZazeZode::Core
