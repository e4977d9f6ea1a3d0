#include "ui/settings/SettingsModuleConfig.h"

#include "core/save/BaseSavable.h"
#include "core/save/ISavable.h"
#include "platform/prefs/IPreferences.h"
#include "ui/screens/AddressableScreenElement.h"
#include "ui/screens/CoreOrderKeys.h"
#include "ui/settings/SettingsManager.h"
#include "ui/settings/SettingsModuleScreenKeys.h"
#include "ui/settings/SettingsState.h"

namespace ZazeZode::Modules::Settings {

void SettingsModuleConfig::Register(Platform::ContainerBuilder& builder,
                                    Core::IBehaviourRoot* behaviourRoot) {
    (void)behaviourRoot;
    builder.RegisterInstance(shared_from_this())
        .As<Core::BaseSettingsModuleConfig, Core::BaseModuleConfig>();
    builder
        .Register<CoreDefaultsConfig>([defaults = buildDefaults](Platform::IObjectResolver&) {
            return std::make_shared<CoreDefaultsConfig>(defaults);
        })
        .As<Core::IJsonConfig, Core::IConfig>();
    if (countriesViewConfig) {
        builder.RegisterInstance(countriesViewConfig).As<ICountriesViewConfig, Core::IConfig>();
    }
    if (playerIconsViewConfig) {
        builder.RegisterInstance(playerIconsViewConfig).As<IPlayerIconsViewConfig>();
    }
    builder
        .Register<SettingsState>([](Platform::IObjectResolver& resolver) {
            return std::make_shared<SettingsState>(
                resolver.ResolveOptional<Platform::IPreferences>());
        })
        .As<Core::BaseSavable, Core::ISavable>();
    builder.Register<SettingsManager>().As<Core::ISettingsManager, Core::IManager>();
}

std::shared_ptr<UI::ScreenElement> SettingsModuleConfig::SettingsScreenElement() {
    return std::make_shared<UI::AddressableScreenElement>(
        SettingsModuleScreenKeys::AlertOrder::Settings, "Settings", UI::CoreOrderKeys::AlertOrder,
        Platform::AssetReference{"", "prefabs/screens/SettingsScreen"});
}

std::shared_ptr<UI::ScreenElement> SettingsModuleConfig::LanguageScreenElement() {
    return std::make_shared<UI::AddressableScreenElement>(
        SettingsModuleScreenKeys::AlertOrder::Language, "Language", UI::CoreOrderKeys::AlertOrder,
        Platform::AssetReference{"", "prefabs/screens/LanguageScreen"});
}

}  // namespace ZazeZode::Modules::Settings
