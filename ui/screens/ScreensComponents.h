#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace ZazeZode::UI {

// Makes the screens library's components nameable in prefabs.
void RegisterScreensComponents(Platform::ComponentRegistry& registry);

}  // namespace ZazeZode::UI
