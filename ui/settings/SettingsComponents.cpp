#include "ui/settings/SettingsComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/settings/screens/CloudSaveContainer.h"
#include "ui/settings/screens/LanguageItem.h"
#include "ui/settings/screens/LanguageScreen.h"
#include "ui/settings/screens/LanguagesContainer.h"
#include "ui/settings/screens/SettingsButton.h"
#include "ui/settings/screens/SettingsScreen.h"
#include "ui/settings/screens/ToggleButton.h"
#include "ui/settings/screens/ToggleItem.h"

namespace ZazeZode::Modules::Settings {

void RegisterSettingsComponents(Platform::ComponentRegistry& registry) {
    registry.Register<SettingsScreen>();
    registry.Register<LanguageScreen>();
    registry.Register<LanguagesContainer>();
    registry.Register<LanguageItem>();
    registry.Register<ToggleButton>();
    registry.Register<ToggleItem>();
    registry.Register<CloudSaveContainer>();
    registry.Register<SettingsButton>();
}

}  // namespace ZazeZode::Modules::Settings
