#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/configs/ConfigsFolder.h"
#include "core/modules/BaseConfigsModuleConfig.h"
#include "platform/types/TypeName.h"

namespace ZazeZode::Core {

// The configs module. Register adds this config (the IConfigsModule) and the configs manager
// (ConfigsManager, the IConfigsManager and a manager). Made with a content folder, the texts
// are that folder's "configs/*.json" read when the manager starts; made without one, they
// are the list set on it. Made with make_shared: it registers itself.
class ConfigsModuleConfig final : public BaseConfigsModuleConfig,
                                  public std::enable_shared_from_this<ConfigsModuleConfig> {
    BUNKER_TYPE("ZazeZode.Core", ConfigsModuleConfig, "ZazeZode.Core")

public:
    static constexpr const char* AssetName = "ConfigsModuleConfig";

    ConfigsModuleConfig();
    explicit ConfigsModuleConfig(std::filesystem::path contentDir);

    // Throws std::runtime_error when a text of the folder cannot be read.
    std::vector<ConfigText> DefaultConfigs() const override;

    void Register(Platform::ContainerBuilder& builder, IBehaviourRoot* behaviourRoot) override;

private:
    std::optional<ConfigsFolder> folder_;
};

}  // namespace ZazeZode::Core
