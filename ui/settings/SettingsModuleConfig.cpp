#include "ui/settings/SettingsModuleConfig.h"

#include "core/modules/ConfigRegistration.h"
#include "core/save/BaseSavable.h"
#include "core/save/ISavable.h"
#include "platform/prefs/IPreferences.h"
#include "ui/settings/SettingsManager.h"
#include "ui/settings/SettingsState.h"

namespace ZazeZode::Modules::Settings {

void SettingsModuleConfig::Register(Platform::ContainerBuilder& builder,
                                    Core::IBehaviourRoot* behaviourRoot) {
    (void)behaviourRoot;
    builder.RegisterInstance(shared_from_this())
        .As<Core::BaseSettingsModuleConfig, Core::BaseModuleConfig>();
    Core::RegisterConfigInstance(builder, std::make_shared<CoreDefaultsConfig>(buildDefaults));
    // Filled from their texts by the configs manager, like every other config.
    if (countriesViewConfig) {
        Core::RegisterConfigInstance<ICountriesViewConfig>(builder, countriesViewConfig);
    }
    if (playerIconsViewConfig) {
        Core::RegisterConfigInstance<IPlayerIconsViewConfig>(builder, playerIconsViewConfig);
    }
    builder
        .Register<SettingsState>([](Platform::IObjectResolver& resolver) {
            return std::make_shared<SettingsState>(
                resolver.ResolveOptional<Platform::IPreferences>());
        })
        .As<Core::BaseSavable, Core::ISavable>();
    builder.Register<SettingsManager>().As<Core::ISettingsManager, Core::IManager>();
}

}  // namespace ZazeZode::Modules::Settings
