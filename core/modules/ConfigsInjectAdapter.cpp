#include "core/modules/ConfigsInjectAdapter.h"

#include "platform/log/Log.h"

namespace ZazeZode::Core {

std::vector<std::string> ConfigsInjectAdapter::GetJsonConfigs() const {
    std::vector<std::string> names;
    for (const ConfigClass& configClass : configClasses_) {
        if (!configClass.isAbstract) {
            names.push_back(configClass.fullName);
        }
    }
    return names;
}

void ConfigsInjectAdapter::Configure(Platform::ContainerBuilder& builder) {
    for (const ConfigClass& configClass : configClasses_) {
        if (configClass.isAbstract) {
            continue;
        }
        Platform::Log::Info("Registering config: " + configClass.fullName);
        configClass.registerClass(builder);
    }
    for (const std::function<void(Platform::ContainerBuilder&)>& registerConfig : configList_) {
        registerConfig(builder);
    }
}

}  // namespace ZazeZode::Core
