#include "core/composition/ConfigSet.h"

#include "platform/log/Log.h"

namespace ZazeZode::Core {

std::vector<std::shared_ptr<IConfig>> ConfigSet::Configs() const {
    std::vector<std::shared_ptr<IConfig>> configs;
    configs.reserve(entries_.size());
    for (const Entry& entry : entries_) configs.push_back(entry.Json);
    return configs;
}

std::vector<std::shared_ptr<IJsonConfig>> ConfigSet::JsonConfigs() const {
    std::vector<std::shared_ptr<IJsonConfig>> configs;
    configs.reserve(entries_.size());
    for (const Entry& entry : entries_) configs.push_back(entry.Json);
    return configs;
}

void ConfigSet::Register(Platform::ContainerBuilder& builder) const {
    for (const Entry& entry : entries_) {
        Platform::Log::Info("Registering config: " + entry.Class.Name);
        entry.Register(builder, entry.Object);
    }
}

}  // namespace ZazeZode::Core
