#pragma once

namespace Platform {
class ComponentRegistry;
}

namespace ZazeZode::UI {

// Makes the widgets library's components nameable in prefabs.
void RegisterWidgetsComponents(Platform::ComponentRegistry& registry);

}  // namespace ZazeZode::UI
