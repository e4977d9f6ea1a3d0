#include "ui/settings/SettingsRegistration.h"

#include "ui/screens/CoreOrderKeys.h"
#include "ui/settings/SettingsModuleScreenKeys.h"
#include "ui/settings/screens/CloudSaveContainer.h"
#include "ui/settings/screens/LanguageItem.h"
#include "ui/settings/screens/LanguageScreen.h"
#include "ui/settings/screens/LanguagesContainer.h"
#include "ui/settings/screens/SettingsButton.h"
#include "ui/settings/screens/SettingsScreen.h"
#include "ui/settings/screens/ToggleButton.h"
#include "ui/settings/screens/ToggleItem.h"

namespace ZazeZode::Modules::Settings {

void SettingsRegistration::Register(Core::Registry& registry) {
    registry.Component<SettingsScreen>()
        .Component<LanguageScreen>()
        .Component<LanguagesContainer>()
        .Component<LanguageItem>()
        .Component<ToggleButton>()
        .Component<ToggleItem>()
        .Component<CloudSaveContainer>()
        .Component<SettingsButton>();

    registry.Screen(SettingsModuleScreenKeys::AlertOrder::Settings, "Settings",
                    UI::CoreOrderKeys::AlertOrder, "prefabs/screens/SettingsScreen");
    registry.Screen(SettingsModuleScreenKeys::AlertOrder::Language, "Language",
                    UI::CoreOrderKeys::AlertOrder, "prefabs/screens/LanguageScreen");
}

}  // namespace ZazeZode::Modules::Settings
