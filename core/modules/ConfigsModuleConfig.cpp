#include "core/modules/ConfigsModuleConfig.h"

#include <utility>

#include "core/configs/ConfigsManager.h"
#include "core/configs/IConfigsManager.h"
#include "core/contracts/app/IManager.h"
#include "core/modules/ConfigRegistration.h"

namespace ZazeZode::Core {

ConfigsModuleConfig::ConfigsModuleConfig() : BaseConfigsModuleConfig(AssetName) {}

ConfigsModuleConfig::ConfigsModuleConfig(std::filesystem::path contentDir)
    : BaseConfigsModuleConfig(AssetName), folder_(ConfigsFolder(std::move(contentDir))) {}

std::vector<ConfigText> ConfigsModuleConfig::DefaultConfigs() const {
    return folder_ ? folder_->DefaultConfigs() : BaseConfigsModuleConfig::DefaultConfigs();
}

void ConfigsModuleConfig::Register(Platform::ContainerBuilder& builder, IBehaviourRoot*) {
    RegisterConfigInstance<BaseConfigsModuleConfig, BaseModuleConfig, IConfigsModule>(
        builder, shared_from_this());
    builder.Register<ConfigsManager>().As<IConfigsManager, IManager>();
}

}  // namespace ZazeZode::Core
