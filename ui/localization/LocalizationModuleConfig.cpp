#include "ui/localization/LocalizationModuleConfig.h"

#include "core/modules/ConfigRegistration.h"
#include "platform/localization/LanguageSourcesAhead.h"
#include "ui/localization/LocalizationData.h"
#include "ui/localization/LocalizationManager.h"

namespace ZazeZode::Modules::Localization {

Platform::Localization::LocalizationTablesSettings LocalizationModuleConfig::TablesSettings()
    const {
    Platform::Localization::LocalizationTablesSettings settings;
    settings.Folder = tablesFolder_;
    settings.SystemLanguageCode = systemLanguageCode;
    settings.ProductName = productName;
    settings.ReadAhead = readAhead_;
    return settings;
}

void LocalizationModuleConfig::ReadSourcesAhead() {
    readAhead_ =
        std::make_shared<Platform::Localization::LanguageSourcesAhead>(tablesFolder_, sources_);
}

void LocalizationModuleConfig::Register(Platform::ContainerBuilder& builder,
                                        Core::IBehaviourRoot* behaviourRoot) {
    (void)behaviourRoot;  // the tables need no scene object
    builder.RegisterInstance(shared_from_this())
        .As<Core::BaseLocalizationModuleConfig, Core::BaseModuleConfig>();
    Core::RegisterConfigClass<LocalizationData>(builder);
    builder.Register<LocalizationManager>().As<Core::ILocalizationManager, Core::IManager>();
}

}  // namespace ZazeZode::Modules::Localization
