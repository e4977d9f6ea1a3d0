#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace ZazeZode::Modules::Settings {

// Makes the settings screens' components nameable in prefabs.
void RegisterSettingsComponents(Platform::ComponentRegistry& registry);

}  // namespace ZazeZode::Modules::Settings
