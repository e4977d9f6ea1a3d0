#pragma once

#include <memory>
#include <string>

#include "core/modules/BaseSettingsModuleConfig.h"
#include "platform/types/TypeName.h"
#include "ui/settings/CoreDefaultsConfig.h"
#include "ui/settings/CountriesViewConfig.h"
#include "ui/settings/PlayerIconsViewConfig.h"

namespace ZazeZode::UI {
class ScreenElement;
}

namespace ZazeZode::Modules::Settings {

// The settings module's settings: the two optional profile-screen configs.
class SettingsModuleConfig final : public Core::BaseSettingsModuleConfig,
                                   public std::enable_shared_from_this<SettingsModuleConfig> {
    BUNKER_TYPE("ZazeZode.Modules.Settings", SettingsModuleConfig, "ZazeZode.Modules")

public:
    explicit SettingsModuleConfig(std::string configName = "SettingsModuleConfig")
        : BaseSettingsModuleConfig(std::move(configName)) {}

    std::shared_ptr<CountriesViewConfig> countriesViewConfig;
    std::shared_ptr<PlayerIconsViewConfig> playerIconsViewConfig;
    CoreBuildDefaults buildDefaults;

    // The config itself, CoreDefaultsConfig, the two view configs when set, SettingsState
    // (over the container's Platform::IPreferences, when registered) and SettingsManager.
    void Register(Platform::ContainerBuilder& builder,
                  Core::IBehaviourRoot* behaviourRoot) override;

    // The module's screens in the alert layer, loaded by address on first show.
    static std::shared_ptr<UI::ScreenElement> SettingsScreenElement();
    static std::shared_ptr<UI::ScreenElement> LanguageScreenElement();
};

}  // namespace ZazeZode::Modules::Settings
